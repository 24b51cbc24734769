#include "story/scripts/cDia_Lorwyck_AhdVisse.h"

void cDia_Lorwyck_AhdVisse::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
