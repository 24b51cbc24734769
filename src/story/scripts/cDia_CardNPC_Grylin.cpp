#include "story/scripts/cDia_CardNPC_Grylin.h"

void cDia_CardNPC_Grylin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
