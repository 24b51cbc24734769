#include "story/scripts/cDia_Raderer_Dlenfin.h"

void cDia_Raderer_Dlenfin::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
