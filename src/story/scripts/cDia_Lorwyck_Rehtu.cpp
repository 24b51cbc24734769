#include "story/scripts/cDia_Lorwyck_Rehtu.h"

void cDia_Lorwyck_Rehtu::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
