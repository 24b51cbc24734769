#include "story/scripts/cDia_Raderer_Lonnsad.h"

void cDia_Raderer_Lonnsad::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
