#include "story/scripts/cDia_Ashwick_MediumJohn.h"

void cDia_Ashwick_MediumJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
