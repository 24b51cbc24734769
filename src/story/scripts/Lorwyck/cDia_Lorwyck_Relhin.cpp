/*
 * Gives a fixed talk with no choice or quest: one line after a revival, otherwise five, naming the
 * town first and the library in the third.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Relhin.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Relhin::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Relhin.Revived.1");
        return;
    }
    P::say(*this, "Relhin.1", fmt::arg("town", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
    P::say(*this, "Relhin.2");
    P::say(*this, "Relhin.3", fmt::arg("library", P::name(DBPOIBH::rPlace_LorwyckLibrary)));
    P::says(*this, "Relhin", 4, 5);
}
