#include "story/scripts/cDia_Rogue_MagicWeave.h"

void cDia_Rogue_MagicWeave::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
