/*
 * Runs a shopkeeper whose talks follow his schedule through the shared dispatch. At work the
 * choice holds the shop, a question about quests and a goodbye; the question leads to a delegate
 * that only talks and changes no quest.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Quen.h"

#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Quen::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Quen::diaConstruct_Revived() {
    P::says(*this, "Quen.Revived", 1, 2);
}

void cDia_Lorwyck_Quen::diaConstruct_AtWork() {
    P::says(*this, "Quen.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Quen.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The alchemist has no quest, and the option asking for one is always there.
    addChoice(choice, P::line("Quen.Work.AskQuest"));
    // Belongs to the option added just above; another option put between them would come between
    // the question and its answer.
    addDiaConstructFunction(P::delegate(*this, &cDia_Lorwyck_Quen::diaConstruct_Quest));
    addChoice(choice, P::line("Quen.Work.Goodbye"));
    P::say(*this, "Quen.Work.Farewell");
}

void cDia_Lorwyck_Quen::diaConstruct_AtHome() {
    P::says(*this, "Quen.Home", 1, 4);
    P::say(*this, "Quen.Home.5", arg("player", playerName()));
}

void cDia_Lorwyck_Quen::diaConstruct_AtLeisure() {
    P::says(*this, "Quen.Leisure", 1, 2);
}

void cDia_Lorwyck_Quen::diaConstruct_WalkingToWork() {
    P::says(*this, "Quen.ToWork", 1, 3);
}

void cDia_Lorwyck_Quen::diaConstruct_WalkingToHome() {
    P::say(*this, "Quen.ToHome.1");
}

void cDia_Lorwyck_Quen::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Quen.ToLeisure", 1, 2);
}

// The lines are laid while the branch object exists, and its first node goes back through
// firstNode for the caller to link.
void cDia_Lorwyck_Quen::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    P::says(*this, "Quen.Quest", 1, 6);
    P::say(*this, "Quen.Quest.7", arg("player", playerName()));
    firstNode = b.first();
}
