#include "story/scripts/cDia_Rhunden_Girello.h"

void cDia_Rhunden_Girello::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
