#include "story/scripts/cDia_CardNPC_GrandPappyJohn.h"

void cDia_CardNPC_GrandPappyJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
