#include "story/scripts/cDia_CardNPC_Trelnin.h"

void cDia_CardNPC_Trelnin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
