#include "story/scripts/cDia_Lorwyck_Plonbun.h"

void cDia_Lorwyck_Plonbun::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
