#include "story/scripts/cDia_Firlun_Hoppson.h"

void cDia_Firlun_Hoppson::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
