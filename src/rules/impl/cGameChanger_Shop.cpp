// The shop family of the rule hub: opening a shop, the two-step purchase and sale, and the prices.
#include <algorithm>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
// The shopkeeper's factors, shared by both prices: relationship, then the region's prosperity.
float keeperFactor(const cCharacterData* c) {
    // Both factors fall as things go better. A relationship of 0.5 gives 1.0. Prosperity 0 then
    // multiplies by 2.5, 0.5 by 1.5 and 1 by 1.0, so within 0 to 1 a poor region makes buying
    // dearer and never cheaper. Without a region only the relationship counts.
    float f = cGameChanger::getPriceMultFrom01RelationshipValue(c->mRelationship_WithPlayer_Current);
    if (c->mBelongsToRegion && c->mBelongsToRegion->mProsperityData) {
        const float p = c->mBelongsToRegion->mProsperityData->getProsperityValue();
        f = f * (p * p - 2.5f * p + 2.5f);
    }
    return f;
}

float barteringMult(cPlayerData* p) {
    return cFormulaManagerBH::calcSkillMult_Generic(p ? p->skill_Get(DBSkillBH::rBartering) : nullptr, 0);
}

cPlayerWindowCollection* setOf(cEntity* e) {
    cPlayer* p = e ? e->mControlledByPlayer : nullptr;
    return p ? p->mPlayerWindow : nullptr;
}

// A pooled entry can be inactive or belong to another inventory by the time it is used, so the
// pointer alone proves nothing. It must be active and linked to exactly this entity's inventory.
bool ownsCarried(cEntity* e, const cItem* itemIn) {
    return e && e->mInventory && itemIn && itemIn->mPooled_IsActive && itemIn->mInventory_Linked == e->mInventory;
}
} // namespace

// Strangers pay double and friends half: 0 gives 2, 0.5 gives 1, and 1 gives 0.5. The curve falls
// all the way from 0 to 1.
float cGameChanger::getPriceMultFrom01RelationshipValue(float valIn) {
    return valIn * valIn - 2.5f * valIn + 2;
}

// A flat 40 percent, cut to a whole number, so a price of 99 shows 39. No shopkeeper, skill or
// hard mode enters, so it can differ from what a sale pays.
int cGameChanger::shop_GetGenericDisplayedValuePrice_ForSmartbox(cItemData* itemDataIn) {
    return itemDataIn ? static_cast<int>(static_cast<double>(itemDataIn->mShopPrice) * 0.4) : 0;
}

int64_t cGameChanger::shop_GetBuyPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                       int& itemPriceEach, cCharacterData* sourceCharacterIn) {
    float f = 1;
    if (sourceCharacterIn) {
        f = keeperFactor(sourceCharacterIn);
        if (playerDataIn) f = f * (1 - 0.25f * barteringMult(playerDataIn));
    }
    f = f * static_cast<float>(itemDataIn ? itemDataIn->mShopPrice : 0);
    if (cGameSettings::MODE_HARDMODE) f = f * 1.8f;
    // Nothing is given away: a price of 0 costs 1.
    const int each = std::max(1, static_cast<int>(f));
    itemPriceEach = each;
    return quantityIn * static_cast<int64_t>(each);
}

// For callers that need only the total. The price of one piece lands in a shared member that the
// next such call overwrites.
int64_t cGameChanger::shop_GetBuyPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                       cCharacterData* sourceCharacterIn) {
    return shop_GetBuyPrice(playerDataIn, itemDataIn, quantityIn, mWorkingInt_ForItemPrice, sourceCharacterIn);
}

int64_t cGameChanger::shop_GetSellPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                        int& itemPriceEach, cCharacterData* sourceCharacterIn) {
    float d = 1;
    if (sourceCharacterIn) {
        d = keeperFactor(sourceCharacterIn);
        // In the divisor: a better barterer is paid less here, as the game has always done.
        if (playerDataIn) d = d * (1 + 0.27f * barteringMult(playerDataIn));
    }
    // The keeper's factor divides here, so a good relationship raises what a sale pays. A shop
    // price of 110 gives 38 each at a factor of 1, and 19 at a factor of 2.
    const float g = 1 / d;
    double each = static_cast<double>(itemDataIn ? itemDataIn->mShopPrice : 0) * 0.35 * static_cast<double>(g);
    if (cGameSettings::MODE_HARDMODE) each = each * 0.5;
    itemPriceEach = static_cast<int>(each);
    int64_t total = quantityIn * static_cast<int64_t>(itemPriceEach);
    int scratch = 0;
    // At a factor of 0.5 the formula alone would pay 77 for an item priced 110, while buying it
    // costs 55. Two pieces then bring 110 instead of 154, which closes the loop of buying and
    // selling for profit.
    const int64_t buyTotal = shop_GetBuyPrice(playerDataIn, itemDataIn, quantityIn, scratch, sourceCharacterIn);
    // A sale never pays more than buying the same back costs.
    if (buyTotal < total) {
        total = buyTotal;
        itemPriceEach = quantityIn != 0 ? static_cast<int>(buyTotal / quantityIn) : 0;
    }
    // Even a worthless item brings 1 coin in total, not per piece; itemPriceEach may still read 0.
    // A quantity of 0 would also give 1, so the caller has to refuse that beforehand.
    return std::max<int64_t>(1, total);
}

int64_t cGameChanger::shop_GetSellPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                        cCharacterData* sourceCharacterIn) {
    return shop_GetSellPrice(playerDataIn, itemDataIn, quantityIn, mWorkingInt_ForItemPrice, sourceCharacterIn);
}

void cGameChanger::shop_Request(cShopData* shopDataIn, cPlayer* player, cCharacterData* sourcedFromCharacter) {
    if (!shopDataIn) {
        cUtil::log("ERROR! shop_Request failed! shopDataIn == null");
        return;
    }
    cPlayerWindowCollection* set = player ? player->mPlayerWindow : nullptr;
    if (!player || !set || !set->mWindow_Shop) {
        cUtil::log(std::string("ERROR! shop_Request failed! player == null or player shop window == null. Player=") +
                   (player ? "True" : "False"));
        return;
    }
    // The window is opened only if it accepted the shop.
    if (set->mWindow_Shop->setShopIndex(shopDataIn->mIndexInDatabase, sourcedFromCharacter)) set->requestWindow_Shop();
}

void cGameChanger::shop_Request(cEntity* eIn, int shopIndexIn) {
    cPlayer* p = eIn ? eIn->mControlledByPlayer : nullptr;
    if (!p) return;
    // The index comes from a map object's flag, which a map file may get wrong.
    if (!DBShop::getSafe(shopIndexIn)) {
        cUtil::log("ERROR! shop_Request failed! no shop at index " + std::to_string(shopIndexIn) + " of " +
                   std::to_string(DBShop::mData.size()));
        return;
    }
    cPlayerWindowCollection* set = p->mPlayerWindow;
    if (!set || !set->mWindow_Shop) return;
    if (set->mWindow_Shop->setShopIndex(shopIndexIn, nullptr)) set->requestWindow_Shop();
}

// First step of a purchase: it fills the confirm window and brings it to the front, but moves
// neither coins nor goods. True means that the window was requested.
bool cGameChanger::shop_Request_Preconfirm_Buy(cEntity* eIn, cShopData* shopDataIn, cItem* shopItemIn,
                                               cCharacterData* sourceShopCharacterIn, int targetInventorySlotIndexIn) {
    if (!shopDataIn || !shopItemIn) return false;
    cPlayer* p = eIn ? eIn->mControlledByPlayer : nullptr;
    if (shopDataIn->isShopItemLocked(shopItemIn) && p) {
        cWindow_Message::reqNew_OK_Error(p, cLanguage::GUI_SHOP_ITEMISLOCKED_LONG, nullptr);
        return false;
    }
    cPlayerWindowCollection* set = setOf(eIn);
    cWindow_ShopConfirm* w = set ? set->mWindow_ShopConfirm : nullptr;
    if (!w) return false;
    if (!w->setData_Buy(eIn, shopDataIn, shopItemIn, targetInventorySlotIndexIn, sourceShopCharacterIn)) {
        cWindow_QuickMessage::request(cLanguage::GUI_SHOP_SELL_CANNOTAFFORD, true);
        return false;
    }
    set->requestWindow_ShopConfirm();
    cGUIManager::window_PushToTop(w, -1);
    return true;
}

void cGameChanger::shop_Request_Confirm_Buy(cEntity* eIn, cShopData* shopDataIn, cItem* shopItemIn, int64_t quantityIn,
                                            int targetSlotIn, cCharacterData* sourceShopCharacterIn) {
    if (!eIn || !eIn->mInventory || !shopItemIn || !shopItemIn->mItemData || !DBItem::mCurrencyItemData) return;
    (void)shopDataIn;
    cInventory* inv = eIn->mInventory;
    cPlayerData* pd = eIn->mPlayerData;
    // The quantity was chosen while the window was open; what the currency pays for now decides.
    inv->forceCountCurrency();
    int each = 1;
    shop_GetBuyPrice(pd, shopItemIn->mItemData, 1, each, sourceShopCharacterIn);
    // With 100 coins, a price of 30 and 5 pieces asked for, 3 are bought. The division rounds
    // down, so the total, 90 here, stays within the coins counted just above.
    const int64_t quantity = std::min(quantityIn, inv->mCurrencyCount / std::max(1, each));
    if (quantity < 1) {
        cWindow_QuickMessage::request(cLanguage::GUI_SHOP_SELL_CANNOTAFFORD, true);
        return;
    }
    const int64_t total = shop_GetBuyPrice(pd, shopItemIn->mItemData, quantity, sourceShopCharacterIn);
    // Payment comes before the goods. If the coins cannot be taken, the method ends with nothing
    // handed over.
    if (!inv->removeQuantity(DBItem::mCurrencyItemData, total, false, false)) {
        cUtil::log("ERROR! shop purchase could not take " + std::to_string(total) + " coins");
        return;
    }
    // A negative slot means that no particular slot was chosen.
    if (targetSlotIn < 0)
        inv->addItem(shopItemIn->mItemData, quantity, false, true);
    else
        inv->addItem_AtSpecificSlot(shopItemIn->mItemData, quantity, targetSlotIn, true);
    skill_GiveExp(eIn, DBSkillBH::rBartering, static_cast<float>(total), 2.8f, false);
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_ShopBuy(shopDataIn);
}

void cGameChanger::shop_Request_Preconfirm_Sell(cEntity* eIn, cItem* entityItemToBeSold,
                                                cCharacterData* sourceShopCharacterIn) {
    if (!entityItemToBeSold) return;
    // Only the seller's own carried items are offered: a chest's or a shop's entry is no sale.
    if (!ownsCarried(eIn, entityItemToBeSold) || !entityItemToBeSold->mItemData) return;
    std::string refusal;
    if (entityItemToBeSold->mEquippedToSlot >= 0)
        refusal = cLanguage::GUI_SHOP_SELL_CANNOTSELLEQUIPPED;
    else if (entityItemToBeSold->mItemData->mBaseType == cItemData::BASETYPE_QUEST)
        refusal = cLanguage::GUI_SHOP_SELL_CANNOTSELLQUESTITEMS;
    // The two conditions are tested again instead of asking whether refusal is empty. A language
    // text that is empty must still stop the sale, only without a message.
    if (entityItemToBeSold->mEquippedToSlot >= 0 ||
        entityItemToBeSold->mItemData->mBaseType == cItemData::BASETYPE_QUEST) {
        if (!refusal.empty() && eIn->mControlledByPlayer)
            cWindow_Message::reqNew_OK_Error(eIn->mControlledByPlayer, refusal, nullptr);
        return;
    }
    cPlayerWindowCollection* set = setOf(eIn);
    cWindow_ShopConfirm* w = set ? set->mWindow_ShopConfirm : nullptr;
    if (!w) return;
    w->setData_Sell(eIn, entityItemToBeSold, sourceShopCharacterIn);
    set->requestWindow_ShopConfirm();
    cGUIManager::window_PushToTop(w, -1);
}

// Second step of a sale. The goods leave first and the coins are worked out from what really left,
// so nothing is paid for an item that stayed.
void cGameChanger::shop_Request_Confirm_Sell(cEntity* eIn, cItem* itemIn, int64_t quantityIn,
                                             cCharacterData* sourceShopCharacterIn) {
    if (!eIn || !eIn->mInventory || !itemIn || !itemIn->mItemData || !DBItem::mCurrencyItemData) return;
    cInventory* inv = eIn->mInventory;
    cItemData* kind = itemIn->mItemData;
    // Items may have gone while the window was open (a hotbar use, say): only what is still held
    // outside equipment is sold, and only what was taken is paid.
    const int64_t held = inv->getQuantity_EXCLUDEEQUIPPED(kind);
    const int64_t quantity = std::min(quantityIn, held);
    if (quantity < 1) {
        cWindow_QuickMessage::request(cLanguage::GUI_SHOP_SELL_NOLONGERHELD(kind), true);
        return;
    }
    // The chosen entry itself is used up if the seller still carries it unequipped. Otherwise the
    // amount is taken from any entries of the same kind.
    if (ownsCarried(eIn, itemIn) && !itemIn->isEquipped())
        inv->removeQuantity(itemIn, quantity, false, true);
    else
        inv->removeQuantity(kind, quantity, false, true);
    // Counted as a difference: 7 held before and 4 after means that 3 are paid, whatever quantity
    // was asked for.
    const int64_t removed = held - inv->getQuantity_EXCLUDEEQUIPPED(kind);
    if (removed < 1) return;
    const int64_t total = shop_GetSellPrice(eIn->mPlayerData, kind, removed, sourceShopCharacterIn);
    inv->addItem(DBItem::mCurrencyItemData, total, false, true);
    skill_GiveExp(eIn, DBSkillBH::rBartering, static_cast<float>(total), 0.9f, false);
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_ShopSell();
}
