#include "story/scripts/cDia_Raderer_Domyu.h"

void cDia_Raderer_Domyu::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
