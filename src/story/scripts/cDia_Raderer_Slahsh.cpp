#include "story/scripts/cDia_Raderer_Slahsh.h"

void cDia_Raderer_Slahsh::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
