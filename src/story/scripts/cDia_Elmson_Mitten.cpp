#include "story/scripts/cDia_Elmson_Mitten.h"

void cDia_Elmson_Mitten::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
