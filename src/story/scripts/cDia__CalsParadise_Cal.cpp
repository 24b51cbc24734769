#include "story/scripts/cDia__CalsParadise_Cal.h"

void cDia__CalsParadise_Cal::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
