/*
 * Builds a short camp talk, replaced by a single line when he has just been revived.
 */
#include "story/scripts/CardNPC/cDia_CardNPC_Yonndil.h"

#include "story/scripts/cDiaPattern.h"

void cDia_CardNPC_Yonndil::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Yonndil.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Yonndil.Camp", 1, 3);
}
