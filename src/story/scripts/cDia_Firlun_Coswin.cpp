#include "story/scripts/cDia_Firlun_Coswin.h"

void cDia_Firlun_Coswin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
