#include "story/scripts/cDia_Raderer_Yarrrn.h"

void cDia_Raderer_Yarrrn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
