#include "story/scripts/cDia_Pet_Cat_Max.h"

void cDia_Pet_Cat_Max::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
