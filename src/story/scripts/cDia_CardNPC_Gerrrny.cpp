#include "story/scripts/cDia_CardNPC_Gerrrny.h"

void cDia_CardNPC_Gerrrny::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
