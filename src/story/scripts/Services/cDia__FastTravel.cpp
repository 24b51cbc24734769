#include "story/scripts/Services/cDia__FastTravel.h"

#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "rules/cAction.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia__FastTravel::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "FastTravel.Revived", 1, 2);
        return;
    }
    // A player marked to hit friendly folk frightens him even when the fee is in hand.
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    if (e && e->mPlayerData && e->mPlayerData->mAllowHitFriendlyNPCs) {
        P::says(*this, "FastTravel.Frightened", 1, 3);
        return;
    }
    P::say(*this, "FastTravel.Welcome.1");
    if (!fastTravel_HasMoreThanOneLocaitonBeenDiscovered()) {
        P::says(*this, "FastTravel.NoStops", 1, 2);
        P::say(*this, "FastTravel.NoStops.3", arg("continent", continentName()));
        return;
    }
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("FastTravel.Question", arg("price", currency(FASTTRAVEL_PRICE))), false, nullptr);
    if (item_HasGot(DBItem::mCurrencyItemData, FASTTRAVEL_PRICE)) {
        addChoice(choice, cTextCol::gold(std::string(P::line("FastTravel.Travel"))));
        // The map opens when the talk ends; the fee is taken there, on the confirmed destination.
        P::say(*this, "FastTravel.Choose.1")->action_Set(cAction::crFastTravel_ShowMapForChoosing(nullptr));
        addChoice(choice, P::line("FastTravel.NotNow"));
        P::say(*this, "FastTravel.AnyTime.1");
    } else {
        addChoice(choice, P::line("FastTravel.CannotAfford"));
        P::say(*this, "FastTravel.AnyTime.1");
        P::say(*this, "FastTravel.AnyTime.2");
    }
}
