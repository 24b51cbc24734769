#include "story/scripts/cDia_Rhunden_SizeableJohn.h"

void cDia_Rhunden_SizeableJohn::diaConstruct_Entry() {
    // LATER(story/scripts): this character's dialogue tree.
}
