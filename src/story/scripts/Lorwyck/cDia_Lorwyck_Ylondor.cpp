/*
 * Builds a single line after a revival and a fixed run of three otherwise.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Ylondor.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Ylondor::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Ylondor.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Ylondor", 1, 3);
}
