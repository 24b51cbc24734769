#include "story/scripts/cDia_Coulstell_Quunb.h"

void cDia_Coulstell_Quunb::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
