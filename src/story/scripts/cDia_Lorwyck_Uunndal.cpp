#include "story/scripts/cDia_Lorwyck_Uunndal.h"

void cDia_Lorwyck_Uunndal::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
