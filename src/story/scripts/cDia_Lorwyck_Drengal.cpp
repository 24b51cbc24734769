#include "story/scripts/cDia_Lorwyck_Drengal.h"

void cDia_Lorwyck_Drengal::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
