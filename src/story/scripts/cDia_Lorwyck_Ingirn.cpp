#include "story/scripts/cDia_Lorwyck_Ingirn.h"

void cDia_Lorwyck_Ingirn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
