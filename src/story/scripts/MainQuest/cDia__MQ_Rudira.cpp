#include "story/scripts/MainQuest/cDia__MQ_Rudira.h"

void cDia__MQ_Rudira::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
