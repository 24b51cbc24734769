#include "story/scripts/cDia_Rhunden_Thenoth.h"

void cDia_Rhunden_Thenoth::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
