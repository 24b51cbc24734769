#include "story/scripts/cDia_Lorwyck_Khennle.h"

void cDia_Lorwyck_Khennle::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
