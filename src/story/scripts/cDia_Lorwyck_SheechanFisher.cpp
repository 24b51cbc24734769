#include "story/scripts/cDia_Lorwyck_SheechanFisher.h"

void cDia_Lorwyck_SheechanFisher::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
