/*
 * Builds one line for a revived Briijor, otherwise his three usual lines in order.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Briijor.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Briijor::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Briijor.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Briijor", 1, 3);
}
