/*
 * Gives one line to a player just revived, and otherwise two lines of talk.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Kathein.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Ashwick_Kathein::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Kathein.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Kathein", 1, 2);
}
