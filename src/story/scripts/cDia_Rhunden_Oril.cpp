#include "story/scripts/cDia_Rhunden_Oril.h"

void cDia_Rhunden_Oril::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
