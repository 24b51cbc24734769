#include "story/scripts/cDia_Coulstell_Tranglin.h"

void cDia_Coulstell_Tranglin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
