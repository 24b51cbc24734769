#include "story/scripts/cDia_Raderer_Wunfeid.h"

void cDia_Raderer_Wunfeid::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
