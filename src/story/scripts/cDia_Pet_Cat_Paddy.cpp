#include "story/scripts/cDia_Pet_Cat_Paddy.h"

void cDia_Pet_Cat_Paddy::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
