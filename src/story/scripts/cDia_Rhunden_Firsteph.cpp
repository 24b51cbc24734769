#include "story/scripts/cDia_Rhunden_Firsteph.h"

void cDia_Rhunden_Firsteph::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
