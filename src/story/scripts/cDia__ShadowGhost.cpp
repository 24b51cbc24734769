#include "story/scripts/cDia__ShadowGhost.h"

void cDia__ShadowGhost::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
