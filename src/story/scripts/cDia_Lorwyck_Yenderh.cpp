#include "story/scripts/cDia_Lorwyck_Yenderh.h"

void cDia_Lorwyck_Yenderh::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
