#include "story/scripts/cDia_Coulstell_Vennbel.h"

void cDia_Coulstell_Vennbel::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
