#include "story/scripts/cDia__HouseOfRy_Ghost2.h"

void cDia__HouseOfRy_Ghost2::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
