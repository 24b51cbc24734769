#include "story/scripts/cDia_Elmson_Deeslthin.h"

void cDia_Elmson_Deeslthin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
