/*
 * Runs a merchant whose talk follows his schedule. The entry hands over to the shared dispatch,
 * which works with the private builders for each part of his day. The talks at work and at home
 * both offer the question that leads to his warning, built by one delegate.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Lendry.h"

#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Lorwyck_Lendry::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Lendry::diaConstruct_Revived() {
    P::say(*this, "Lendry.Revived.1");
}

void cDia_Lorwyck_Lendry::diaConstruct_AtWork() {
    P::says(*this, "Lendry.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Lendry.Work.Question"), false, nullptr);
    // Without a shop the option is left out, and the question and the goodbye remain.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    addChoice(choice, P::line("Lendry.Work.Why"));
    // The builder goes with the option added just before it, so the two calls must stay together
    // and in this order.
    addDiaConstructFunction(P::delegate(*this, &cDia_Lorwyck_Lendry::diaConstruct_Quest));
    addChoice(choice, P::line("Lendry.Work.Goodbye"));
    P::say(*this, "Lendry.Work.Farewell");
}

void cDia_Lorwyck_Lendry::diaConstruct_AtHome() {
    P::says(*this, "Lendry.Home", 1, 3);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Lendry.Home.Question"), false, nullptr);
    // Uses the same option text as the talk at work, so a change to that line shows in both
    // places.
    addChoice(choice, P::line("Lendry.Work.Why"));
    addDiaConstructFunction(P::delegate(*this, &cDia_Lorwyck_Lendry::diaConstruct_Quest));
    addChoice(choice, P::line("Lendry.Home.AllRight"));
    P::say(*this, "Lendry.Home.Fine");
}

void cDia_Lorwyck_Lendry::diaConstruct_AtLeisure() {
    P::says(*this, "Lendry.Leisure", 1, 3);
}

void cDia_Lorwyck_Lendry::diaConstruct_WalkingToWork() {
    P::says(*this, "Lendry.ToWork", 1, 2);
}

void cDia_Lorwyck_Lendry::diaConstruct_WalkingToHome() {
    P::say(*this, "Lendry.ToHome.1", arg("name", characterName()));
    P::say(*this, "Lendry.ToHome.2");
}

void cDia_Lorwyck_Lendry::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Lendry.ToLeisure.1");
}

// The branch object is made before the first line and read after the last; firstNode is how the
// caller learns where this branch begins.
void cDia_Lorwyck_Lendry::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string weaving = P::name(DBSkillBH::rCraft_MagicWeaving);
    P::say(*this, "Lendry.Quest.1");
    P::say(*this, "Lendry.Quest.2", arg("weaving", weaving));
    P::reply(*this, "Lendry.Quest.Player.1");
    P::say(*this, "Lendry.Quest.3");
    // Even the skill's name is whispered behind three quotation marks a side.
    P::say(*this, "Lendry.Quest.4", arg("weaving", "\"\"\"" + weaving + "\"\"\""));
    P::say(*this, "Lendry.Quest.5");
    P::reply(*this, "Lendry.Quest.Player.2");
    P::says(*this, "Lendry.Quest", 6, 8);
    firstNode = b.first();
}
