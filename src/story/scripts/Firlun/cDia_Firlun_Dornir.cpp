/*
 * Builds a guard's talk in one pass, without a schedule: a revival line alone, or a fixed opening
 * followed by the offer, the reward or the reminder. Once the quest is complete none of the three
 * applies and only the opening is spoken.
 */
#include "story/scripts/Firlun/cDia_Firlun_Dornir.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Firlun_Dornir::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Dornir.Revived.1");
        return;
    }
    const cItemData* eye = DBItemBH::rGoblinEye;
    const std::string den = P::name(DBPOIBH::rDungeon_GiirhunsDen);
    const std::string eyes = eye ? eye->getName_WithQuantity(EYES) : std::string();
    const auto d = arg("den", den);
    const auto e = arg("eyes", eyes);
    P::say(*this, "Dornir.1");
    // Tested first because an unstarted quest also counts as not complete. A player who arrives
    // with 20 eyes hears the offer on this talk and is rewarded on the next.
    if (questNotStarted()) {
        P::say(*this, "Dornir.Offer.1", d);
        P::say(*this, "Dornir.Offer.2", e);
        P::say(*this, "Dornir.Offer.3", d)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questNotComplete() && item_HasGot(eye, EYES)) {
        P::say(*this, "Dornir.Done.1", e);
        P::say(*this, "Dornir.Done.2", arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
        // The eyes stay with the player: the quest's stage only gives the reward.
        P::say(*this, "Dornir.Done.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questNotComplete()) {
        // Reached with a started quest and too few eyes, 19 for example.
        P::say(*this, "Dornir.Remind.1", d);
        P::say(*this, "Dornir.Remind.2", e);
        P::say(*this, "Dornir.Remind.3", d);
    }
}
