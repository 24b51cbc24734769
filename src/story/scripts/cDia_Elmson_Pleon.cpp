#include "story/scripts/cDia_Elmson_Pleon.h"

void cDia_Elmson_Pleon::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
