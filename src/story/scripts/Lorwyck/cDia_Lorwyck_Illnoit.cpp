/*
 * Builds one line for a revived Illnoit, otherwise his three usual lines in order.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Illnoit.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Illnoit::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        cDiaPattern::say(*this, "Illnoit.Revived.1");
        return;
    }
    cDiaPattern::says(*this, "Illnoit", 1, 3);
}
