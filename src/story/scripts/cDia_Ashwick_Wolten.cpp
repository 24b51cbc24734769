#include "story/scripts/cDia_Ashwick_Wolten.h"

void cDia_Ashwick_Wolten::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
