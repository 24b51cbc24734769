/*
 * Gives a short talk with no choice or quest: one line after a revival, otherwise two, the first
 * naming the town.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Leatle.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Leatle::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Leatle.Revived.1");
        return;
    }
    P::say(*this, "Leatle.1", fmt::arg("town", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
    P::say(*this, "Leatle.2");
}
