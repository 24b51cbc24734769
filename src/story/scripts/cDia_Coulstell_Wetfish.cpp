#include "story/scripts/cDia_Coulstell_Wetfish.h"

void cDia_Coulstell_Wetfish::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
