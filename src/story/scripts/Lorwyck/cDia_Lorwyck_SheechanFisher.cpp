/*
 * Runs a merchant whose talks follow his schedule, with a fish quest reached from the choice at
 * work. The shared dispatch works with the private builders, and the quest delegate picks the
 * offer or the hand-in by the quest's state. One boast is shared by many of the talks, and a card
 * challenge is refused until the quest is complete.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_SheechanFisher.h"

#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The fish he demands; the hand-over is offered only with all of them in the bag.
constexpr int64_t FISH = 10;

// Gives the item's name worded for ten fish, or an empty text when the item record is null. The
// offer and the hand-in both use it, so the amount they quote follows the same constant that the
// bag is tested against.
std::string fish() {
    return DBItemBH::rFish_BennyFish ? DBItemBH::rFish_BennyFish->getName_WithQuantity(FISH) : std::string();
}
// The line he follows most boasts with.
void joke(cDia& d) {
    P::say(d, "Fisher.Joke");
}
} // namespace

void cDia_Lorwyck_SheechanFisher::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_Revived() {
    P::say(*this, "Fisher.Revived.1");
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_AtWork() {
    P::say(*this, "Fisher.Work.1");
    joke(*this);
    // The quest delegate is passed in here, and this is the one talk that leads to the quest.
    P::merchant_Choice(*this, "Fisher.Work.Question",
                       P::delegate(*this, &cDia_Lorwyck_SheechanFisher::diaConstruct_Quest), "Fisher.Work.Goodbye",
                       "Fisher.Work.Farewell");
    joke(*this);
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_AtHome() {
    P::say(*this, "Fisher.Home.1");
    joke(*this);
    P::say(*this, "Fisher.Home.2");
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_AtLeisure() {
    P::says(*this, "Fisher.Leisure", 1, 3);
    joke(*this);
    P::reply(*this, "Fisher.Leisure.Player");
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_WalkingToWork() {
    P::says(*this, "Fisher.ToWork", 1, 2);
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_WalkingToHome() {
    P::says(*this, "Fisher.ToHome", 1, 2);
    joke(*this);
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Fisher.ToLeisure.1");
    joke(*this);
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_Quest(cDiaNode*& firstNode) {
    // The 0 is the stage at which the hand-in is built; the two builders take no node, and the
    // start of the branch comes back through firstNode.
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_SheechanFisher::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_SheechanFisher::diaConstruct_QuestHandIn);
}

// Only lays out lines: no quest action is set in this builder, unlike in the hand-in.
void cDia_Lorwyck_SheechanFisher::diaConstruct_QuestOffer() {
    P::says(*this, "Fisher.Offer", 1, 5);
    P::reply(*this, "Fisher.Offer.Player");
    P::say(*this, "Fisher.Offer.6");
    P::say(*this, "Fisher.Offer.7", arg("fish", fish()));
    P::say(*this, "Fisher.Offer.8");
}

void cDia_Lorwyck_SheechanFisher::diaConstruct_QuestHandIn() {
    // Kept in a local because both the question and the last refusal line quote it.
    const std::string f = fish();
    P::says(*this, "Fisher.Check", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Fisher.Check.Question", arg("fish", f)), false, nullptr);
    // Nine fish leave only the refusal; ten add the hand-over before it.
    if (item_HasGot(DBItemBH::rFish_BennyFish, FISH)) {
        addChoice(choice, P::line("Fisher.Check.HandOver"));
        P::says(*this, "Fisher.Given", 1, 4);
        P::say(*this, "Fisher.Given.5", arg("fish", P::name(DBItemBH::rFish_BennyFish)));
        // Stage 1 completes the quest; what it takes and gives is the quest table's.
        P::says(*this, "Fisher.Given", 6, 9)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // Offered in both cases, so the choice has an answer without the fish and a player who has
    // them can still keep them.
    addChoice(choice, P::line("Fisher.Check.NotYet"));
    P::says(*this, "Fisher.NotYet", 1, 3);
    P::say(*this, "Fisher.NotYet.4", arg("fish", f));
    joke(*this);
}

bool cDia_Lorwyck_SheechanFisher::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    // False leaves the challenge to the generic dialogue once the quest is complete.
    if (questComplete()) return false;
    // Until his quest is done he turns every challenge down, and no game starts.
    P::say(*this, "Fisher.Card.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
    P::says(*this, "Fisher.Card", 2, 3);
    return true;
}
