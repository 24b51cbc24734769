#include "story/scripts/cDia_CardNPC_BigJohn.h"

void cDia_CardNPC_BigJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
