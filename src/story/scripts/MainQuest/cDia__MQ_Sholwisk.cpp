#include "story/scripts/MainQuest/cDia__MQ_Sholwisk.h"

void cDia__MQ_Sholwisk::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
