#include "story/scripts/cDia_LorwyckLibrary_Paarchmehnt.h"

void cDia_LorwyckLibrary_Paarchmehnt::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
