#include "story/scripts/cDia_Coulstell_Feelidne.h"

void cDia_Coulstell_Feelidne::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
