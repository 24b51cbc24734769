#include "story/scripts/cDia_Pet_Cat_Dango.h"

void cDia_Pet_Cat_Dango::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
