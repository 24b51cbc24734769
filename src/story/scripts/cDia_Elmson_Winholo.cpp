#include "story/scripts/cDia_Elmson_Winholo.h"

void cDia_Elmson_Winholo::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
