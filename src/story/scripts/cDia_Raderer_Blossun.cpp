#include "story/scripts/cDia_Raderer_Blossun.h"

void cDia_Raderer_Blossun::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
