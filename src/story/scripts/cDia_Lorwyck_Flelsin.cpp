#include "story/scripts/cDia_Lorwyck_Flelsin.h"

void cDia_Lorwyck_Flelsin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
