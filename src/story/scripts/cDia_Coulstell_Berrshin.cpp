#include "story/scripts/cDia_Coulstell_Berrshin.h"

void cDia_Coulstell_Berrshin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
