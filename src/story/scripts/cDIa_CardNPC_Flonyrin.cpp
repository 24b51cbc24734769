#include "story/scripts/cDIa_CardNPC_Flonyrin.h"

void cDIa_CardNPC_Flonyrin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
