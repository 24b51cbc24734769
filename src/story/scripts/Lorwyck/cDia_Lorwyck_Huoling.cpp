/*
 * Builds one line for a revived Huoling, otherwise two pairs of lines with a pause between them
 * and a closing player reply.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Huoling.h"

#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Huoling::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Huoling.Revived.1");
        return;
    }
    P::says(*this, "Huoling", 1, 2);
    P::pause(*this, 0.4f);
    P::says(*this, "Huoling", 3, 4);
    P::reply(*this, "Huoling.Player.1");
}
