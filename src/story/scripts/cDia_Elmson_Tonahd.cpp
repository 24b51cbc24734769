#include "story/scripts/cDia_Elmson_Tonahd.h"

void cDia_Elmson_Tonahd::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
