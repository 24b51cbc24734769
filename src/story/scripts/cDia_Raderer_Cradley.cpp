#include "story/scripts/cDia_Raderer_Cradley.h"

void cDia_Raderer_Cradley::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
