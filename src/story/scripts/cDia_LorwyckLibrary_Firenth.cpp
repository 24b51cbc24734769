#include "story/scripts/cDia_LorwyckLibrary_Firenth.h"

void cDia_LorwyckLibrary_Firenth::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
