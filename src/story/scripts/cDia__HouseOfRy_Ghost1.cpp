#include "story/scripts/cDia__HouseOfRy_Ghost1.h"

void cDia__HouseOfRy_Ghost1::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
