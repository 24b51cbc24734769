#include "story/scripts/cDia_Rhunden_Freeis.h"

void cDia_Rhunden_Freeis::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
