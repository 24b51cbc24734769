#include "story/scripts/cDia_Raderer_Satdy.h"

void cDia_Raderer_Satdy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
