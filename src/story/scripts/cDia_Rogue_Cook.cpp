#include "story/scripts/cDia_Rogue_Cook.h"

void cDia_Rogue_Cook::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
