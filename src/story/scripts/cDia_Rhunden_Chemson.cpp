#include "story/scripts/cDia_Rhunden_Chemson.h"

void cDia_Rhunden_Chemson::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
