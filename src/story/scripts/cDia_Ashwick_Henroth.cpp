#include "story/scripts/cDia_Ashwick_Henroth.h"

void cDia_Ashwick_Henroth::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
