/*
 * Builds Flelsin's talks for each part of his day, chosen by the schedule dispatch, with a
 * merchant menu at work that leads to his quest. The quest builder passes control to the offer or,
 * at stage 0, to the hand-in. The hand-in looks in the bag while the talk is being built, and
 * shows the choice to give the book only if it is there.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Flelsin.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Flelsin::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Flelsin::diaConstruct_Revived() {
    P::says(*this, "Flelsin.Revived", 1, 2);
}

void cDia_Lorwyck_Flelsin::diaConstruct_AtWork() {
    P::say(*this, "Flelsin.Work.1");
    P::merchant_Choice(*this, "Flelsin.Work.Question", P::delegate(*this, &cDia_Lorwyck_Flelsin::diaConstruct_Quest),
                       "Flelsin.Work.Goodbye", "Flelsin.Work.Farewell");
}

void cDia_Lorwyck_Flelsin::diaConstruct_AtHome() {
    P::says(*this, "Flelsin.Home", 1, 3, arg("smelting", P::name(DBSkillBH::rCraft_Smelting)));
}

void cDia_Lorwyck_Flelsin::diaConstruct_AtLeisure() {
    P::says(*this, "Flelsin.Leisure", 1, 2);
}

void cDia_Lorwyck_Flelsin::diaConstruct_WalkingToWork() {
    P::say(*this, "Flelsin.ToWork.1");
}

void cDia_Lorwyck_Flelsin::diaConstruct_WalkingToHome() {
    P::say(*this, "Flelsin.ToHome.1");
}

void cDia_Lorwyck_Flelsin::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Flelsin.ToLeisure.1");
}

void cDia_Lorwyck_Flelsin::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_Flelsin::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_Flelsin::diaConstruct_QuestHandIn);
}

void cDia_Lorwyck_Flelsin::diaConstruct_QuestOffer() {
    // The argument below refers to this string without copying it, so it must stay a named local
    // until the last line that uses it.
    const std::string book = P::name(DBItemBH::rAnvilConfessions);
    const auto b = arg("book", book);
    // The same argument goes to the whole range, so any of the five texts may name the book.
    P::says(*this, "Flelsin.Offer", 1, 5, b);
    P::reply(*this, "Flelsin.Offer.Player.1");
    // The numbering runs on across the player's replies: 1 to 5, a reply, 6 to 8, a reply, then 9
    // to 11.
    P::says(*this, "Flelsin.Offer", 6, 8, b);
    P::reply(*this, "Flelsin.Offer.Player.2");
    P::says(*this, "Flelsin.Offer", 9, 10);
    P::say(*this, "Flelsin.Offer.11", arg("smelting", P::name(DBSkillBH::rCraft_Smelting)));
}

void cDia_Lorwyck_Flelsin::diaConstruct_QuestHandIn() {
    P::say(*this, "Flelsin.Check.1", arg("book", P::name(DBItemBH::rAnvilConfessions)));
    P::say(*this, "Flelsin.Check.2");
    cDiaNode* choice = nullptr;
    // The question must be set up before any choice is added, as both choices hang on the node it
    // fills in.
    choice_Setup(choice, P::line("Flelsin.Check.Question"), false, nullptr);
    // The lines and the stage action inside this block belong to the hand-over choice, so they
    // must stay together with it.
    if (item_HasGot(DBItemBH::rAnvilConfessions, 1)) {
        addChoice(choice, P::line("Flelsin.Check.HandOver"));
        // Stage 1 completes the quest; the lessons are the quest table's.
        P::says(*this, "Flelsin.Given", 1, 6)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // Offered with or without the book, so the menu is never empty. This path sets no stage, and
    // the hand-in can be tried again at a later talk.
    addChoice(choice, P::line("Flelsin.Check.NotYet"));
    // He huffs to himself, the box hidden between his outbursts.
    P::say(*this, "Flelsin.NotYet.1");
    hideDialogueBox();
    P::say(*this, "Flelsin.NotYet.2");
    hideDialogueBox();
    P::say(*this, "Flelsin.NotYet.3");
    hideDialogueBox();
    P::say(*this, "Flelsin.NotYet.4", arg("library", P::name(DBPOIBH::rPlace_LorwyckLibrary)));
    P::says(*this, "Flelsin.NotYet", 5, 8);
}
