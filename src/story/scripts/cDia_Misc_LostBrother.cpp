#include "story/scripts/cDia_Misc_LostBrother.h"

void cDia_Misc_LostBrother::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
