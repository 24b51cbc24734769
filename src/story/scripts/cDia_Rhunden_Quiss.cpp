#include "story/scripts/cDia_Rhunden_Quiss.h"

void cDia_Rhunden_Quiss::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
