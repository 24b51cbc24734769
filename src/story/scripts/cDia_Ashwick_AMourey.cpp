#include "story/scripts/cDia_Ashwick_AMourey.h"

void cDia_Ashwick_AMourey::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
