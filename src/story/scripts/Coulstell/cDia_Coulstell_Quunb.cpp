/*
 * Builds a guard's talk around a single quest for dragon horns. The quest stage picks the offer,
 * the check or the closing talk, and the check adds a hand-over answer when the player carries
 * enough.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Quunb.h"

#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Shared by the quoted amount and the inventory test, so the two cannot drift apart.
constexpr int64_t HORNS = 15;
} // namespace

void cDia_Coulstell_Quunb::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Quunb.Revived.1");
        return;
    }
    const cItemData* horn = DBItemBH::rDragonHorn;
    const std::string hornsText = horn ? horn->getName_WithQuantity(HORNS) : std::string();
    const auto horns = arg("horns", hornsText);
    if (questNotStarted()) {
        P::says(*this, "Quunb.Offer", 1, 5);
        P::pause(*this, 0.2f);
        P::says(*this, "Quunb.Offer", 6, 9, horns);
        P::say(*this, "Quunb.Offer.10")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    // Any started stage other than 0 means the horns were shown, so the question is not asked
    // again.
    if (!questCheck(0)) {
        P::says(*this, "Quunb.Slayer", 1, 5);
        return;
    }
    P::say(*this, "Quunb.Check.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Quunb.Check.Question", horns), false, nullptr);
    // With 14 horns the player can answer only "not yet"; with 15 both answers appear.
    if (item_HasGot(horn, HORNS)) {
        addChoice(choice, P::line("Quunb.Check.HandOver"));
        P::says(*this, "Quunb.Done", 1, 4);
        P::pause(*this, 0.2f);
        P::say(*this, "Quunb.Done.5", arg("player", playerName()));
        // Stage 1 completes the quest; the horns stay with the player.
        P::say(*this, "Quunb.Done.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    addChoice(choice, P::line("Quunb.Check.NotYet"));
    P::says(*this, "Quunb.NotYet", 1, 5, horns);
}
