#include "story/scripts/MainQuest/cDia__MQ_rRudira_Spirit.h"

void cDia__MQ_rRudira_Spirit::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
