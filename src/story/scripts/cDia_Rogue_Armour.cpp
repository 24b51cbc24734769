#include "story/scripts/cDia_Rogue_Armour.h"

void cDia_Rogue_Armour::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
