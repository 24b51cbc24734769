#include "story/scripts/cDia_Ashwick_Blonir.h"

void cDia_Ashwick_Blonir::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
