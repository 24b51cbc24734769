/*
 * Builds the talk of a shopkeeper who sells one quest item by dialogue. The shared schedule
 * pattern picks the situation; at work the menu is put together by hand, with the box as an answer
 * of its own between shop and goodbye. That answer leads through a delegate to the quest builder,
 * which names the price and, if it can be paid, moves the quest to stage 1.
 */
#include "story/scripts/Raderer/cDia_Raderer_Cradley.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/DBItem.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Serves both the price spoken and the check for it; the amount that stage 1's action takes has to
// agree with it.
constexpr int64_t BOX_PRICE = 25000;
} // namespace

void cDia_Raderer_Cradley::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Cradley::diaConstruct_Revived() {
    P::say(*this, "Cradley.Revived.1");
}

void cDia_Raderer_Cradley::diaConstruct_AtWork() {
    P::says(*this, "Cradley.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Cradley.Work.Question"), false, nullptr);
    // Without a linked shop the menu still works, with one answer fewer.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The box is on offer only until it is sold: stage 1 is the sale.
    if (questCheck(0)) {
        addChoice(choice, P::name(DBItemBH::rQuestItem_AlchemistsGiftBox));
        addDiaConstructFunction(P::delegate(*this, &cDia_Raderer_Cradley::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Cradley.Work.Goodbye"));
    P::say(*this, "Cradley.Work.Farewell");
}

void cDia_Raderer_Cradley::diaConstruct_AtHome() {
    P::says(*this, "Cradley.Home", 1, 4, arg("lorwyck", P::name(DBPOIBH::rSettlement_LorwyckCastle)),
            arg("currency", currency()));
}

void cDia_Raderer_Cradley::diaConstruct_AtLeisure() {
    P::says(*this, "Cradley.Leisure", 1, 2, arg("currency", currency()));
}

void cDia_Raderer_Cradley::diaConstruct_WalkingToWork() {
    P::say(*this, "Cradley.ToWork.1");
}

void cDia_Raderer_Cradley::diaConstruct_WalkingToHome() {
    P::say(*this, "Cradley.ToHome.1");
}

void cDia_Raderer_Cradley::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Cradley.ToLeisure.1");
}

void cDia_Raderer_Cradley::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // Checked again, since this builder runs through the delegate and not inside the check in
    // diaConstruct_AtWork.
    if (questCheck(0)) {
        const std::string xText = P::name(DBItemBH::rQuestItem_AlchemistsGiftBox);
        const auto x = arg("box", xText);
        P::reply(*this, "Cradley.Box.Player", x);
        P::says(*this, "Cradley.Box", 1, 4);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Cradley.Box.Question", arg("price", currency(BOX_PRICE))), false, nullptr);
        if (item_HasGot(DBItem::mCurrencyItemData, BOX_PRICE)) {
            // A purse of 24999 falls short, so the deal is not offered; at 25000 it is.
            addChoice(choice, P::line("Cradley.Box.Deal"));
            P::says(*this, "Cradley.Sold", 1, 2);
            P::say(*this, "Cradley.Sold.3", x);
            P::says(*this, "Cradley.Sold", 4, 5);
            // Stage 1's action takes the price and gives the box.
            P::say(*this, "Cradley.Sold.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Declining changes no stage, so the box is still on offer at the next talk.
        addChoice(choice, P::line("Cradley.Box.No"));
        P::says(*this, "Cradley.Box.Declined", 1, 2);
    }
    firstNode = b.first();
}
