#include "story/scripts/cDia_Lorwyck_Crundle.h"

void cDia_Lorwyck_Crundle::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
