#include "story/scripts/cDia_Rhunden_Jheniver.h"

void cDia_Rhunden_Jheniver::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
