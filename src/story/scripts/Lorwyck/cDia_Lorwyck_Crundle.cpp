/*
 * Builds one line for a revived Crundle, otherwise his five usual lines in order.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Crundle.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Crundle::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Crundle.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Crundle", 1, 5);
}
