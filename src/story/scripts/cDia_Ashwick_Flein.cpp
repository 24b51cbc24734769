#include "story/scripts/cDia_Ashwick_Flein.h"

void cDia_Ashwick_Flein::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
