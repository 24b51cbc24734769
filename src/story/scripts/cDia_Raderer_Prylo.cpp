#include "story/scripts/cDia_Raderer_Prylo.h"

void cDia_Raderer_Prylo::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
