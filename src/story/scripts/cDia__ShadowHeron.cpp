#include "story/scripts/cDia__ShadowHeron.h"

void cDia__ShadowHeron::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
