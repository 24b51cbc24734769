#include "story/scripts/cDia_Coulstell_Ressem.h"

void cDia_Coulstell_Ressem::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
