#include "story/scripts/cDia_Rhunden_Loppeni.h"

void cDia_Rhunden_Loppeni::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
