/*
 * Builds the talk of a creature-shop keeper, with one builder for each part of his day.
 * diaConstruct_Entry leaves the choice of builder to cDiaPattern, which as a friend of the class
 * can reach the private ones. Only the at-work talk branches, into the shop, the capturing lesson
 * and a goodbye.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Jospeth.h"

#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Ashwick_Jospeth::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Ashwick_Jospeth::diaConstruct_Revived() {
    P::say(*this, "Jospeth.Revived.1");
}

void cDia_Ashwick_Jospeth::diaConstruct_AtWork() {
    P::say(*this, "Jospeth.Work.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Jospeth.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    addChoice(choice, P::line("Jospeth.Work.Help"));
    // Belongs to the choice added just before it, so the two calls must stay together.
    addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_Jospeth::diaConstruct_CreatureHelp));
    addChoice(choice, P::line("Jospeth.Work.Goodbye"));
    P::says(*this, "Jospeth.Work.Farewell", 1, 2);
}

void cDia_Ashwick_Jospeth::diaConstruct_CreatureHelp(cDiaNode*& firstNode) {
    P::Branch b;
    P::says(*this, "Jospeth.Help", 1, 4);
    P::say(*this, "Jospeth.Help.5", fmt::arg("skill", P::name(DBSkillBH::rMonster_Capturing)));
    P::says(*this, "Jospeth.Help", 6, 15);
    P::reply(*this, "Jospeth.Help.Player");
    firstNode = b.first();
}

void cDia_Ashwick_Jospeth::diaConstruct_AtHome() {
    P::say(*this, "Jospeth.Home.1");
}

void cDia_Ashwick_Jospeth::diaConstruct_AtLeisure() {
    P::say(*this, "Jospeth.Leisure.1");
}

void cDia_Ashwick_Jospeth::diaConstruct_WalkingToWork() {
    P::say(*this, "Jospeth.ToWork.1");
}

void cDia_Ashwick_Jospeth::diaConstruct_WalkingToHome() {
    P::say(*this, "Jospeth.ToHome.1");
}

void cDia_Ashwick_Jospeth::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Jospeth.ToLeisure.1");
}
