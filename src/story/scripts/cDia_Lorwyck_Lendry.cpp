#include "story/scripts/cDia_Lorwyck_Lendry.h"

void cDia_Lorwyck_Lendry::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
