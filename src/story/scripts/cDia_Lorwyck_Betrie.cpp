#include "story/scripts/cDia_Lorwyck_Betrie.h"

void cDia_Lorwyck_Betrie::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
