#include "story/scripts/cDia_Lorwyck_Juntilf.h"

void cDia_Lorwyck_Juntilf::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
