#include "story/scripts/cDia_Lorwyck_Briijor.h"

void cDia_Lorwyck_Briijor::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
