#include "story/scripts/cDia_CardNPC_Yonndil.h"

void cDia_CardNPC_Yonndil::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
