#include "story/scripts/cDia_Rogue_OldMan.h"

void cDia_Rogue_OldMan::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
