/*
 * Builds one line for a revived Grelson, otherwise his three usual lines in order.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Grelson.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Grelson::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Grelson.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Grelson", 1, 3);
}
