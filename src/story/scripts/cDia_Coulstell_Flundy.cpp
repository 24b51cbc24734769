#include "story/scripts/cDia_Coulstell_Flundy.h"

void cDia_Coulstell_Flundy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
