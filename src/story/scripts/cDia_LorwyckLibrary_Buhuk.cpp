#include "story/scripts/cDia_LorwyckLibrary_Buhuk.h"

void cDia_LorwyckLibrary_Buhuk::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
