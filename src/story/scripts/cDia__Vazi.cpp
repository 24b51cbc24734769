#include "story/scripts/cDia__Vazi.h"

void cDia__Vazi::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
