#include "story/scripts/cDia_CardNPC_Lackshier.h"

void cDia_CardNPC_Lackshier::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
