#include "story/scripts/cDia_Rhunden_Poudlah.h"

void cDia_Rhunden_Poudlah::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
