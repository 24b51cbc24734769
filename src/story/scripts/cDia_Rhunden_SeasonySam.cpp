#include "story/scripts/cDia_Rhunden_SeasonySam.h"

void cDia_Rhunden_SeasonySam::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
