#include "story/scripts/cDia_Lorwyck_Wruen.h"

void cDia_Lorwyck_Wruen::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
