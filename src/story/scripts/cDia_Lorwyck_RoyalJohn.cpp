#include "story/scripts/cDia_Lorwyck_RoyalJohn.h"

void cDia_Lorwyck_RoyalJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
