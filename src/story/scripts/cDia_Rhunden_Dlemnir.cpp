#include "story/scripts/cDia_Rhunden_Dlemnir.h"

void cDia_Rhunden_Dlemnir::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
