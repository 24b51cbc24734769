#include "story/scripts/cDia_Raderer_Mundurl.h"

void cDia_Raderer_Mundurl::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
