/*
 * Builds the talk of a quest that asks for ten snowballs: the offer starts it, the check at stage
 * 0 can finish it, and later visits get the closing talk. The item and village names are prepared
 * once, ahead of the quest cases that share them.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Plonbun.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Plonbun::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Plonbun.Revived.1");
        return;
    }
    const cItemData* snowball = DBItemBH::rSnowball;
    const std::string one = P::name(snowball);
    // A null item record gives an empty text here instead of a call through a null pointer.
    const std::string many = snowball ? snowball->getName_WithQuantity(SNOWBALLS) : std::string();
    const std::string village = P::name(DBPOIBH::rSettlement_Coulstell);
    if (questNotStarted()) {
        P::say(*this, "Plonbun.Offer.1");
        P::say(*this, "Plonbun.Offer.2", arg("village", village));
        P::says(*this, "Plonbun.Offer", 3, 4);
        P::say(*this, "Plonbun.Offer.5", arg("snowballs", many));
        P::reply(*this, "Plonbun.Offer.Player.1");
        P::says(*this, "Plonbun.Offer", 6, 7);
        P::say(*this, "Plonbun.Offer.8")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    }
    if (questCheck(0)) {
        P::say(*this, "Plonbun.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Plonbun.Check.Question", arg("snowballs", many)), false, nullptr);
        // With nine snowballs only the refusal below is offered; with ten the hand-over comes
        // first and the refusal second.
        if (item_HasGot(snowball, SNOWBALLS)) {
            addChoice(choice, P::line("Plonbun.Check.HandOver"));
            P::says(*this, "Plonbun.Given", 1, 7);
            // Stage 1 completes the quest; the table's stage gives the reward.
            P::say(*this, "Plonbun.Given.8")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Outside the test on purpose of the choice: there is an answer even for an empty bag.
        addChoice(choice, P::line("Plonbun.Check.NotYet"));
        P::say(*this, "Plonbun.NotYet.1");
        P::say(*this, "Plonbun.NotYet.2", arg("village", village), arg("snowball", one));
        return;
    }
    // Reached when the quest is neither unstarted nor at stage 0, so nothing more is asked for.
    P::say(*this, "Plonbun.Done.1", arg("snowball", one));
    P::says(*this, "Plonbun.Done", 2, 4);
}
