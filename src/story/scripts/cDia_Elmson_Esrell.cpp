#include "story/scripts/cDia_Elmson_Esrell.h"

void cDia_Elmson_Esrell::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
