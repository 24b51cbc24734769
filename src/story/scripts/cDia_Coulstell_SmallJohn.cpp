#include "story/scripts/cDia_Coulstell_SmallJohn.h"

void cDia_Coulstell_SmallJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
