#include "story/scripts/cDia_Ashwick_Tobbiun.h"

void cDia_Ashwick_Tobbiun::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
