#include "story/scripts/Raderer/cDia_Raderer_Prylo.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t DISHES = 3;
} // namespace

void cDia_Raderer_Prylo::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Prylo.Revived.1");
        return;
    }
    // The quest is the Rhunden cook's: stage 1 is the delivery here, stage 2 the cook's payment.
    if (questCheck(1) || questComplete()) {
        P::says(*this, "Prylo.Thanks", 1, 3, arg("currency", currency()));
        return;
    }
    const cItemData* dish = DBItemBH::rCooking_RoastedMeatSpecial;
    const std::string cookText = P::name(DBCharacterBH::rRhunden_SeasonySam);
    const auto cook = arg("cook", cookText);
    if (item_HasGot(dish, DISHES)) {
        // The dishes may come before the cook ever asked: the delivery counts whatever the quest's state.
        const std::string dishesText = dish ? dish->getName_WithQuantity(DISHES) : std::string();
        const auto dishes = arg("dishes", dishesText);
        P::says(*this, "Prylo.Delivered", 1, 2, dishes);
        P::say(*this, "Prylo.Delivered.3", cook, arg("dish", P::name(dish)));
        P::says(*this, "Prylo.Delivered", 4, 5);
        P::reply(*this, "Prylo.Delivered.Player");
        P::say(*this, "Prylo.Delivered.6", cook);
        P::say(*this, "Prylo.Delivered.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    P::says(*this, "Prylo.Waiting", 1, 5, cook);
}
