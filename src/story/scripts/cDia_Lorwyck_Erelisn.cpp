#include "story/scripts/cDia_Lorwyck_Erelisn.h"

void cDia_Lorwyck_Erelisn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
