#include "story/scripts/cDia_Lorwyck_Huoling.h"

void cDia_Lorwyck_Huoling::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
