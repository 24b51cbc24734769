#include "story/scripts/cDia_Rhunden_Blinmo.h"

void cDia_Rhunden_Blinmo::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
