#include "story/scripts/cDia_Raderer_Crossi.h"

void cDia_Raderer_Crossi::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
