#include "story/scripts/MainQuest/cDia__MQ_SireOfDeath.h"

void cDia__MQ_SireOfDeath::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
