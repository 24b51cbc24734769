#include "story/scripts/cDia__MQ_Ghenril.h"

void cDia__MQ_Ghenril::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
