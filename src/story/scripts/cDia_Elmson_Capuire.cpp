#include "story/scripts/cDia_Elmson_Capuire.h"

void cDia_Elmson_Capuire::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
