#include "story/scripts/cDia_LorwyckLibrary_Kwihl.h"

void cDia_LorwyckLibrary_Kwihl::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
