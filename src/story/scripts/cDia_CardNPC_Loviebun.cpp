#include "story/scripts/cDia_CardNPC_Loviebun.h"

void cDia_CardNPC_Loviebun::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
