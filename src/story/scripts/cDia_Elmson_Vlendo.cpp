#include "story/scripts/cDia_Elmson_Vlendo.h"

void cDia_Elmson_Vlendo::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
