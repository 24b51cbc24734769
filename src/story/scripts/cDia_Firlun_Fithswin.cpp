#include "story/scripts/cDia_Firlun_Fithswin.h"

void cDia_Firlun_Fithswin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
