/*
 * Builds a single line after a revival, otherwise a chant of four lines, a pause and an exchange
 * about Ashwick that leads back into the chant.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Betrie.h"

#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Lorwyck_Betrie::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Betrie.Revived.1");
        // Without this return the chant would follow the revival line.
        return;
    }
    P::says(*this, "Betrie.Chant", 1, 4);
    P::pause(*this, 0.3f);
    P::say(*this, "Betrie.WhereFrom");
    const std::string ashwick = P::name(DBPOIBH::rSettlement_Ashwick);
    P::reply(*this, "Betrie.Player.1", fmt::arg("ashwick", ashwick));
    P::say(*this, "Betrie.Stinks", fmt::arg("ashwick", ashwick));
    // Once the player has answered, the chant starts over.
    P::says(*this, "Betrie.Chant", 1, 4);
}
