#include "story/scripts/cDia_Ashwick_Foddy.h"

void cDia_Ashwick_Foddy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
