#include "story/scripts/cDia_Lorwyck_Relhin.h"

void cDia_Lorwyck_Relhin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
