#include "story/scripts/MainQuest/cDia__MQ_Senrilh.h"

void cDia__MQ_Senrilh::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
