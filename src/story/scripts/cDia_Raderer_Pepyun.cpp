#include "story/scripts/cDia_Raderer_Pepyun.h"

void cDia_Raderer_Pepyun::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
