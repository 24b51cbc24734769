#include "story/scripts/MainQuest/cDia__MQ_RudirasCommander.h"

void cDia__MQ_RudirasCommander::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
