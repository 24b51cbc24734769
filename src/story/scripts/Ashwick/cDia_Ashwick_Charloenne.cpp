/*
 * Builds the talk in one pass: a revival line comes before everything else, then the quest's state
 * and the player's party pick one of four branches. The first talk starts the quest, and a later
 * one with a living creature in the party sets its stage 1.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Charloenne.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Ashwick_Charloenne::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Charloenne.Revived.1");
        return;
    }
    // fmt::arg keeps a reference to its value, so both names need locals that outlive pl and j.
    const std::string player = playerName(), jospeth = P::name(DBCharacterBH::rAshwick_Jospeth);
    const auto pl = arg("player", player);
    const auto j = arg("jospeth", jospeth);
    if (questNotStarted()) {
        P::say(*this, "Charloenne.Offer.1", pl);
        P::say(*this, "Charloenne.Offer.2");
        P::say(*this, "Charloenne.Offer.3", j, arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)));
        P::say(*this, "Charloenne.Offer.4")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(1)) {
        // Tested before the party, otherwise a player who still has the creature would replay the
        // showing and set stage 1 again.
        P::say(*this, "Charloenne.Complete.1", pl);
        P::says(*this, "Charloenne.Complete", 2, 3);
    } else if (creature_HasOneInPartyAndAlive()) {
        P::reply(*this, "Charloenne.Show.Player.1");
        P::say(*this, "Charloenne.Show.1");
        P::say(*this, "Charloenne.Show.2", pl);
        P::says(*this, "Charloenne.Show", 3, 5);
        P::reply(*this, "Charloenne.Show.Player.2");
        // Stage 1 completes the quest; her gift is its action. The creature stays with the player.
        P::says(*this, "Charloenne.Show", 6, 8)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else {
        P::say(*this, "Charloenne.Complete.1", pl);
        P::say(*this, "Charloenne.Waiting.2");
        P::say(*this, "Charloenne.Waiting.3", j);
    }
}
