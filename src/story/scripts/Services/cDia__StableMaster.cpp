/*
 * Builds the stable master's talk from the stage of the related quest: not started gives the
 * offer, stage 0 asks for the licence, stage 1 asks for the price and stage 2 greets a rider. The
 * wealth and riddle parts are delegates, hung on an answer or on the talk itself, and each hands
 * its first node back through firstNode. Stages change through actions set on spoken lines, so a
 * path without such a line leaves the quest where it was.
 */
#include "story/scripts/Services/cDia__StableMaster.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
// The price he names to scare the player off is only spoken; the price he takes is the quest's stage 2.
constexpr int64_t NAMED_PRICE = 100000000000;
constexpr int64_t PRICE = 100000;

std::string licence() {
    return P::name(DBItemBH::rQuestItem_CamelLicense);
}
std::string hole() {
    return P::name(DBPOIBH::rDungeon_HoleOfKol);
}
} // namespace

void cDia__StableMaster::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "StableMaster.Revived", 1, 2);
        return;
    }
    // fmt::arg keeps a reference to its value, so both names live in locals that outlast the lines
    // using l and h; passing licence() straight into a stored arg would leave it dangling.
    const std::string lText = licence();
    const auto l = arg("licence", lText);
    const std::string hText = hole();
    const auto h = arg("hole", hText);
    if (questNotStarted()) {
        P::say(*this, "StableMaster.Offer.1");
        hideDialogueBox();
        P::say(*this, "StableMaster.Offer.2");
        hideDialogueBox();
        P::reply(*this, "StableMaster.Offer.Player.1");
        P::say(*this, "StableMaster.Offer.3");
        hideDialogueBox();
        P::reply(*this, "StableMaster.Offer.Player.2");
        P::says(*this, "StableMaster.Offer", 4, 6);
        P::reply(*this, "StableMaster.Offer.Player.3");
        P::says(*this, "StableMaster.Offer", 7, 8);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("StableMaster.Offer.Question"), false, nullptr);
        // What is added after an addChoice belongs to that answer until the next addChoice, so the
        // order of calls here is the shape of the tree.
        addChoice(choice, P::line("StableMaster.Offer.HowMuch"));
        P::says(*this, "StableMaster.Terms", 1, 3);
        hideDialogueBox();
        P::says(*this, "StableMaster.Terms", 4, 5);
        P::says(*this, "StableMaster.Terms", 6, 7, l, h);
        P::say(*this, "StableMaster.Terms.8", l)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // This answer carries no action: the quest stays not started and the next talk makes the
        // whole offer again.
        addChoice(choice, P::line("StableMaster.Offer.NoThanks"));
        P::says(*this, "StableMaster.Declined", 1, 4);
        return;
    }
    if (questCheck(0)) {
        P::say(*this, "StableMaster.Respect.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("StableMaster.Respect.Question", l), false, nullptr);
        // Without the licence this answer is left out and "NotYet" is the sole one, so stage 1
        // can't be reached from here empty-handed.
        if (item_HasGot(DBItemBH::rQuestItem_CamelLicense, 1)) {
            addChoice(choice, P::line("StableMaster.Respect.HereItIs"));
            P::say(*this, "StableMaster.Licence.1", l);
            hideDialogueBox();
            P::say(*this, "StableMaster.Licence.2");
            hideDialogueBox();
            P::says(*this, "StableMaster.Licence", 3, 6);
            P::reply(*this, "StableMaster.Licence.Player.1");
            P::say(*this, "StableMaster.Licence.7");
            hideDialogueBox();
            P::say(*this, "StableMaster.Licence.8", arg("price", currency(NAMED_PRICE)));
            P::reply(*this, "StableMaster.Licence.Player.2", arg("currency", currency()));
            P::say(*this, "StableMaster.Licence.9");
            P::pause(*this, 0.5f);
            // Stage 1 takes the licence, when this talk ends; the wealth offer follows at once all the same.
            P::say(*this, "StableMaster.Licence.10")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
            P::pause(*this, 1.0f);
            addDiaConstructFunction(P::delegate(*this, &cDia__StableMaster::diaConstruct_ProveWealth));
        }
        addChoice(choice, P::line("StableMaster.Respect.NotYet"));
        P::says(*this, "StableMaster.NotFound", 1, 4, l, h);
        return;
    }
    // A player who gave the licence but left before paying comes back to the same wealth part,
    // without the licence lines.
    if (questCheck(1)) {
        addDiaConstructFunction(P::delegate(*this, &cDia__StableMaster::diaConstruct_ProveWealth));
        return;
    }
    if (questCheck(2)) P::says(*this, "StableMaster.Rider", 1, 3);
}

// Serves both the end of the licence talk and stage 1. The Branch is made before the first line is
// added and read after the last, so that firstNode receives the opening line of this part.
void cDia__StableMaster::diaConstruct_ProveWealth(cDiaNode*& firstNode) {
    P::Branch b;
    // An empty text stands in when the currency row is missing, as the name can't be read from a
    // null row.
    const std::string price =
        DBItem::mCurrencyItemData ? DBItem::mCurrencyItemData->getName_WithQuantity(PRICE) : std::string();
    P::say(*this, "StableMaster.Wealth.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("StableMaster.Wealth.Question", arg("price", price)), false, nullptr);
    // Tested as this part is built: the payment itself is the quest's last stage.
    if (item_HasGot(DBItem::mCurrencyItemData, PRICE)) {
        addChoice(choice, P::line("StableMaster.Wealth.Pay", arg("price", price)));
        P::say(*this, "StableMaster.Paid.1");
        hideDialogueBox();
        P::say(*this, "StableMaster.Paid.2");
        hideDialogueBox();
        P::say(*this, "StableMaster.Paid.3");
        hideDialogueBox();
        P::says(*this, "StableMaster.Paid", 4, 6);
        cDiaNode* riddle = nullptr;
        choice_Setup(riddle, P::line("StableMaster.Riddle.Question"), false, nullptr);
        // Each of the three answers gets its own addChoice followed by the same delegate; the
        // delegate has to come straight after its answer to be hung on it.
        for (std::string_view answer :
             {"StableMaster.Riddle.Hooves", "StableMaster.Riddle.Humps", "StableMaster.Riddle.Clothes"}) {
            addChoice(riddle, P::line(answer));
            addDiaConstructFunction(P::delegate(*this, &cDia__StableMaster::diaConstruct_Quest_Complete));
        }
    }
    // Added whether or not the player can pay; it sets no stage, so the quest remains at stage 1.
    addChoice(choice, P::line("StableMaster.Wealth.No"));
    P::say(*this, "StableMaster.Poor.1");
    hideDialogueBox();
    P::says(*this, "StableMaster.Poor", 2, 3);
    firstNode = b.first();
}

void cDia__StableMaster::diaConstruct_Quest_Complete(cDiaNode*& firstNode) {
    P::Branch b;
    P::say(*this, "StableMaster.Answer.1");
    P::pause(*this, 0.3f);
    P::say(*this, "StableMaster.Answer.2");
    P::pause(*this, 0.5f);
    P::say(*this, "StableMaster.Answer.3");
    P::pause(*this, 0.5f);
    P::says(*this, "StableMaster.Answer", 4, 5);
    hideDialogueBox();
    P::say(*this, "StableMaster.Answer.6");
    P::pause(*this, 1.0f);
    P::say(*this, "StableMaster.Answer.7");
    // Every answer passes: stage 2 completes the quest and takes the price.
    P::say(*this, "StableMaster.Answer.8")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    firstNode = b.first();
}
