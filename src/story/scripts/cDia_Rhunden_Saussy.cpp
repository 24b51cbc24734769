#include "story/scripts/cDia_Rhunden_Saussy.h"

void cDia_Rhunden_Saussy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
