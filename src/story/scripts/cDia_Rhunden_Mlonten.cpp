#include "story/scripts/cDia_Rhunden_Mlonten.h"

void cDia_Rhunden_Mlonten::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
