/*
 * Builds one line for a revived Erelisn, otherwise his four usual lines in order.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Erelisn.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Erelisn::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Erelisn.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Erelisn", 1, 4);
}
