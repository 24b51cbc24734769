/*
 * Builds a quest talk about buying one item at a random price. The revival line ends the talk
 * early; otherwise the offer starts the quest, stage 0 names a price, and payment sets stage 1,
 * after which the closing lines play.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Loppeni.h"

#include "content/DBCharacterBH.h"
#include "core/cUtil.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int PRICE_MIN = 5000;
// The upper bound itself is never drawn, so prices run from 5000 to 49999.
constexpr int PRICE_MAX_EXCLUSIVE = 50000;
} // namespace

void cDia_Rhunden_Loppeni::diaConstruct_Entry() {
    const cItemData* beanItem = DBItem::mDefaultItemCrystalBean;
    // Both names are made before the revival check because the revival line uses one of them. A
    // missing item row gives an empty quantity text instead of a call through null.
    const std::string bean = P::name(beanItem), oneBean = beanItem ? beanItem->getName_WithQuantity(1) : std::string();
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Loppeni.Revived.1", arg("bean", bean));
        return;
    }
    const auto b1 = arg("bean", oneBean);
    if (questNotStarted()) {
        P::says(*this, "Loppeni.Offer", 1, 3);
        P::reply(*this, "Loppeni.Offer.Player.1");
        P::says(*this, "Loppeni.Offer", 4, 10, b1);
        P::reply(*this, "Loppeni.Offer.Player.2");
        P::says(*this, "Loppeni.Offer", 11, 13)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Loppeni.Price", 1, 3, b1);
        // He makes the price up anew each time; the one named is the one checked and the one taken.
        const int price = cUtil::randomInt(PRICE_MIN, PRICE_MAX_EXCLUSIVE);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Loppeni.Price.Question", arg("price", currency(price))), false, nullptr);
        // With a price of 12000 and less money than that, only the refusal is offered. Refusing
        // sets no action, so the quest stays at stage 0.
        if (item_HasGot(DBItem::mCurrencyItemData, price)) {
            addChoice(choice, P::line("Loppeni.Price.Pay"));
            P::says(*this, "Loppeni.Paid", 1, 2)
                ->action_Set(cAction::crItemTake(DBItem::mCurrencyItemData, price,
                                                 cAction::crQuest_Set(mQuestRelated, 1, nullptr)));
        }
        addChoice(choice, P::line("Loppeni.Price.Refuse"));
        P::say(*this, "Loppeni.Refused.1");
    } else {
        P::says(*this, "Loppeni.Done", 1, 4, b1, arg("loppeni", P::name(DBCharacterBH::rRhunden_Loppeni)));
    }
}
