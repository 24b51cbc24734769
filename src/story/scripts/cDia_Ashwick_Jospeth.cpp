#include "story/scripts/cDia_Ashwick_Jospeth.h"

void cDia_Ashwick_Jospeth::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
