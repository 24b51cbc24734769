#include "story/scripts/cDia_Ashwick_Charloenne.h"

void cDia_Ashwick_Charloenne::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
