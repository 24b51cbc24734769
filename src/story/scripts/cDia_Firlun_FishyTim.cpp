#include "story/scripts/cDia_Firlun_FishyTim.h"

void cDia_Firlun_FishyTim::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
