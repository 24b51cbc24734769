/*
 * Builds the talk of a quest that asks for one item from a ruin: offer, check or thanks, with a
 * separate talk after a revival. The offer starts the quest, and handing over the ladder moves it
 * to stage 1.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Khennle.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Khennle::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Khennle.Revived", 1, 2);
        return;
    }
    // fmt::arg keeps a reference to its value, not a copy, so the name needs a local that lives as
    // long as r. A temporary passed straight to arg here would be gone before the first line used
    // it.
    const std::string ruin = P::name(DBPOIBH::rDungeon_DonlinPass);
    const auto r = arg("ruin", ruin);
    if (questNotStarted()) {
        P::say(*this, "Khennle.Offer.1", r);
        P::says(*this, "Khennle.Offer", 2, 3);
        P::pause(*this, 0.4f);
        P::say(*this, "Khennle.Offer.4");
        P::say(*this, "Khennle.Offer.5", r);
        P::reply(*this, "Khennle.Offer.Player.1")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    if (!questCheck(0)) {
        P::says(*this, "Khennle.Done", 1, 3);
        return;
    }
    const std::string ladder = P::name(DBItemBH::rQuestItem_AncestralLadder);
    const auto l = arg("ladder", ladder);
    P::say(*this, "Khennle.Check.1", r);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Khennle.Check.Question"), false, nullptr);
    // The hand-over branch is built only with the ladder in the bag, so stage 1 can't be chosen
    // without it.
    if (item_HasGot(DBItemBH::rQuestItem_AncestralLadder, 1)) {
        addChoice(choice, P::line("Khennle.Check.HandOver"));
        P::reply(*this, "Khennle.Ladder.Player.1", l, r);
        P::says(*this, "Khennle.Ladder", 1, 2);
        P::reply(*this, "Khennle.Ladder.Player.2");
        P::says(*this, "Khennle.Ladder", 3, 4);
        P::reply(*this, "Khennle.Ladder.Player.3");
        P::says(*this, "Khennle.Ladder", 5, 6);
        P::reply(*this, "Khennle.Ladder.Player.4");
        P::says(*this, "Khennle.Ladder", 7, 8);
        P::reply(*this, "Khennle.Ladder.Player.5");
        P::say(*this, "Khennle.Ladder.9");
        P::say(*this, "Khennle.Ladder.10", l);
        P::says(*this, "Khennle.Ladder", 11, 12);
        // Stage 1 completes the quest; the table's stage trades the ladder for the reward.
        P::reply(*this, "Khennle.Ladder.Player.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // Added in both cases: without the ladder it is the only answer, and with it the player may
    // still wait.
    addChoice(choice, P::line("Khennle.Check.NotYet"));
    P::say(*this, "Khennle.NotYet.1", r);
    P::says(*this, "Khennle.NotYet", 2, 3);
}
