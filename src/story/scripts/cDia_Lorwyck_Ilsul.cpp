#include "story/scripts/cDia_Lorwyck_Ilsul.h"

void cDia_Lorwyck_Ilsul::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
