#include "story/scripts/cDia_Rogue_BlackSmith.h"

void cDia_Rogue_BlackSmith::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
