#include "story/scripts/cDia__Companion.h"

void cDia__Companion::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
