#include "story/scripts/cDia_Pet_Cat_Pimsel.h"

void cDia_Pet_Cat_Pimsel::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
