#include "story/scripts/cDia_Rhunden_Gubble.h"

void cDia_Rhunden_Gubble::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
