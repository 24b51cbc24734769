/*
 * Builds the talk of a shopkeeper who wants a lost trinket found. The schedule pattern is given
 * control at the entry, and the menu at work receives the quest builder as a delegate. The quest
 * builder offers the search with a yes or no, and at stage 0 asks for the trinket; the actions on
 * its closing lines start the quest and later set stage 1.
 */
#include "story/scripts/Raderer/cDia_Raderer_Domyu.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Raderer_Domyu::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Domyu::diaConstruct_Revived() {
    P::says(*this, "Domyu.Revived", 1, 2);
}

void cDia_Raderer_Domyu::diaConstruct_AtWork() {
    P::says(*this, "Domyu.Work", 1, 2);
    P::merchant_Choice(*this, "Domyu.Work.Question", P::delegate(*this, &cDia_Raderer_Domyu::diaConstruct_Quest),
                       "Domyu.Work.Goodbye", "Domyu.Work.Farewell");
}

void cDia_Raderer_Domyu::diaConstruct_AtHome() {
    P::says(*this, "Domyu.Home", 1, 3);
}

void cDia_Raderer_Domyu::diaConstruct_AtLeisure() {
    P::says(*this, "Domyu.Leisure", 1, 3);
}

void cDia_Raderer_Domyu::diaConstruct_WalkingToWork() {
    P::says(*this, "Domyu.ToWork", 1, 2);
}

void cDia_Raderer_Domyu::diaConstruct_WalkingToHome() {
    P::say(*this, "Domyu.ToHome.1");
}

void cDia_Raderer_Domyu::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Domyu.ToLeisure.1");
}

void cDia_Raderer_Domyu::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // Named locals keep the strings alive for as long as the arguments made from them are in use.
    const std::string den = P::name(DBPOIBH::rDungeon_SmugglersDen);
    const std::string trinket = P::name(DBItemBH::rQuestItem_LostArmourTrinket);
    const auto d = arg("den", den);
    const auto t = arg("trinket", trinket);
    // Shared by the two branches, of which one at most runs in a build.
    cDiaNode* choice = nullptr;
    if (questNotStarted()) {
        P::say(*this, "Domyu.Offer.1", d);
        P::says(*this, "Domyu.Offer", 2, 3);
        choice_Setup(choice, P::line("Domyu.Offer.Question", t), false, nullptr);
        addChoice(choice, P::line("Domyu.Offer.Yes"));
        P::says(*this, "Domyu.Accepted", 1, 4, d);
        P::say(*this, "Domyu.Accepted.5")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // This answer carries no action, so the quest stays unstarted and the offer comes again.
        addChoice(choice, P::line("Domyu.Offer.No"));
        P::says(*this, "Domyu.Declined", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "Domyu.Check.1");
        choice_Setup(choice, P::line("Domyu.Check.Question", t), false, nullptr);
        // Looked up while the talk is built: without the trinket, not yet is the sole answer.
        if (item_HasGot(DBItemBH::rQuestItem_LostArmourTrinket, 1)) {
            addChoice(choice, P::line("Domyu.Check.Found"));
            P::says(*this, "Domyu.Found", 1, 4);
            P::say(*this, "Domyu.Found.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Domyu.Check.NotYet"));
        P::says(*this, "Domyu.NotYet", 1, 3, d, t);
    }
    firstNode = b.first();
}
