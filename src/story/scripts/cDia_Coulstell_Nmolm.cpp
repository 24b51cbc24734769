#include "story/scripts/cDia_Coulstell_Nmolm.h"

void cDia_Coulstell_Nmolm::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
