#include "story/scripts/cDia_Ashwick_Kathein.h"

void cDia_Ashwick_Kathein::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
