#include "story/scripts/cDia_Raderer_HotJohn.h"

void cDia_Raderer_HotJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
