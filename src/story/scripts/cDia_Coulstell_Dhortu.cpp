#include "story/scripts/cDia_Coulstell_Dhortu.h"

void cDia_Coulstell_Dhortu::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
