#include "story/scripts/cDia_Elmson_GemmyLeGem.h"

void cDia_Elmson_GemmyLeGem::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
