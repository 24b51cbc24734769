#include "story/scripts/Services/cDia__CardGeneric.h"

void cDia__CardGeneric::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
