#include "story/scripts/cDia__StableMaster.h"

void cDia__StableMaster::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
