#include "story/scripts/cDia_Rogue_Jewel.h"

void cDia_Rogue_Jewel::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
