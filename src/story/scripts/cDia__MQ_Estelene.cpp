#include "story/scripts/cDia__MQ_Estelene.h"

void cDia__MQ_Estelene::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
