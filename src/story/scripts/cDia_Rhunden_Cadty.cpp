#include "story/scripts/cDia_Rhunden_Cadty.h"

void cDia_Rhunden_Cadty::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
