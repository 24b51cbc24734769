#include "story/scripts/cDia_Firlun_Milland.h"

void cDia_Firlun_Milland::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
