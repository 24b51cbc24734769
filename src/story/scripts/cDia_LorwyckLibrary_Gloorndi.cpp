#include "story/scripts/cDia_LorwyckLibrary_Gloorndi.h"

void cDia_LorwyckLibrary_Gloorndi::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
