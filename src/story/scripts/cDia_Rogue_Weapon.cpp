#include "story/scripts/cDia_Rogue_Weapon.h"

void cDia_Rogue_Weapon::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
