#include "story/scripts/cDia_Firlun_Dornir.h"

void cDia_Firlun_Dornir::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
