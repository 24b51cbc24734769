#include "story/scripts/cDia_Lorwyck_Steeph.h"

void cDia_Lorwyck_Steeph::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
