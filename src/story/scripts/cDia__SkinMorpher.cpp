#include "story/scripts/cDia__SkinMorpher.h"

void cDia__SkinMorpher::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
