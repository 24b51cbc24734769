#include "story/scripts/MainQuest/cDia__MQ_Rasirth.h"

void cDia__MQ_Rasirth::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
