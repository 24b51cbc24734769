#include "story/scripts/cDia_Lorwyck_Grelson.h"

void cDia_Lorwyck_Grelson::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
