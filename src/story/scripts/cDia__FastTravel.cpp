#include "story/scripts/cDia__FastTravel.h"

void cDia__FastTravel::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
