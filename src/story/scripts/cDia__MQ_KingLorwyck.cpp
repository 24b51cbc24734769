#include "story/scripts/cDia__MQ_KingLorwyck.h"

void cDia__MQ_KingLorwyck::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
