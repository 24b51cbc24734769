#include "story/scripts/cDia_Lorwyck_Yunrul.h"

void cDia_Lorwyck_Yunrul::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
