#include "story/scripts/cDia_Raderer_Gorimene.h"

void cDia_Raderer_Gorimene::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
