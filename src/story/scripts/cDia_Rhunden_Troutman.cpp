#include "story/scripts/cDia_Rhunden_Troutman.h"

void cDia_Rhunden_Troutman::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
