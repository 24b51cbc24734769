#include "story/scripts/cDia_Elmson_Sanniyyh.h"

void cDia_Elmson_Sanniyyh::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
