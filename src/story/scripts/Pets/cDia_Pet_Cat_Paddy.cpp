/*
 * Says two lines, hides the dialogue box, then says a third.
 */
#include "story/scripts/Pets/cDia_Pet_Cat_Paddy.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Pet_Cat_Paddy::diaConstruct_Entry() {
    using P = cDiaPattern;
    P::says(*this, "Pet.Paddy", 1, 2);
    hideDialogueBox();
    P::say(*this, "Pet.Paddy.3");
}
