#include "story/scripts/cDia_Rogue_CreatureShop.h"

void cDia_Rogue_CreatureShop::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
