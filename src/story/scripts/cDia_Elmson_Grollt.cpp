#include "story/scripts/cDia_Elmson_Grollt.h"

void cDia_Elmson_Grollt::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
