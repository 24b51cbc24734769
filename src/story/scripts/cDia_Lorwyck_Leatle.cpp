#include "story/scripts/cDia_Lorwyck_Leatle.h"

void cDia_Lorwyck_Leatle::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
