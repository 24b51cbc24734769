#include "story/scripts/cDia_Rogue_Alchemy.h"

void cDia_Rogue_Alchemy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
