#include "story/scripts/Firlun/cDia_Firlun_Coswin.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Firlun_Coswin::diaConstruct_Entry() {
    if (character_HasJustBeenRevived())
        diaConstruct_Revived();
    else if (item_HasGot(DBItemBH::rQuestItem_MagicSaw, 1))
        // He wants the saw so much that he asks for it wherever he is, at home or on the road.
        diaConstruct_Saw();
    else
        P::schedule_DispatchAll(*this);
}

void cDia_Firlun_Coswin::diaConstruct_Saw() {
    const std::string saw = P::name(DBItemBH::rQuestItem_MagicSaw), price = currency(SAW_PRICE);
    const auto s = arg("saw", saw);
    const auto p = arg("price", price);
    P::say(*this, "Coswin.Saw.1", s);
    P::says(*this, "Coswin.Saw", 2, 3, s);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Coswin.Saw.Question", s), false, nullptr);
    addChoice(choice, P::line("Coswin.Saw.Give", s));
    P::says(*this, "Coswin.Saw.Given", 1, 2);
    // Both stages complete the quest, which was never started: the quest table takes the saw and pays.
    P::say(*this, "Coswin.Saw.Given.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    addChoice(choice, P::line("Coswin.Saw.Sell", p));
    P::say(*this, "Coswin.Saw.Sold.1", p, s);
    P::pause(*this, 0.5f);
    P::say(*this, "Coswin.Saw.Sold.2", arg("currency", currency()))
        ->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
}

void cDia_Firlun_Coswin::diaConstruct_Revived() {
    P::say(*this, "Coswin.Revived.1");
}

void cDia_Firlun_Coswin::diaConstruct_AtWork() {
    P::says(*this, "Coswin.Work", 1, 3);
    // No quest option: the saw's talk is his only quest, and it comes first.
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Coswin.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    addChoice(choice, P::line("Coswin.Work.Goodbye"));
    P::says(*this, "Coswin.Work.Farewell", 1, 2);
}

void cDia_Firlun_Coswin::diaConstruct_AtHome() {
    P::says(*this, "Coswin.Home", 1, 3);
}

void cDia_Firlun_Coswin::diaConstruct_AtLeisure() {
    P::says(*this, "Coswin.Leisure", 1, 2);
    P::reply(*this, "Coswin.Leisure.Player");
    P::says(*this, "Coswin.Leisure", 3, 4, arg("estelene", P::name(DBCharacterBH::rFirlun_Estelene)));
}

void cDia_Firlun_Coswin::diaConstruct_WalkingToWork() {
    P::says(*this, "Coswin.ToWork", 1, 3);
}

void cDia_Firlun_Coswin::diaConstruct_WalkingToHome() {
    P::says(*this, "Coswin.ToHome", 1, 2);
}

void cDia_Firlun_Coswin::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Coswin.ToLeisure.1");
}
