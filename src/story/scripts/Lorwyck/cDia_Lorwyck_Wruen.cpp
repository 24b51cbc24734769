/*
 * Gives a revival line after a revival, and otherwise the same two numbered lines.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Wruen.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Wruen::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Wruen.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Wruen", 1, 2);
}
