#include "story/scripts/cDia_Lorwyck_Ylondor.h"

void cDia_Lorwyck_Ylondor::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
