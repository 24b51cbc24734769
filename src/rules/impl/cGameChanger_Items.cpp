// The item families of the rule hub: using items, clicks on items in windows, moving items between
// the player and another container, the arrival and departure notices, identification and sorting.
#include <algorithm>
#include <string>
#include <vector>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/cCore.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Rewards.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cHotbar.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
const std::string IDENTIFY_TITLE = "鉴定中";

// Runs a worn item's secondary function with the wearer also passed as the sixth argument. Callers
// check first that the kind has such a function, and they ignore the result.
bool runSecondary(cItemData* def, cEntity* e, cPlayer* p) {
    return cActionManager::processAction(def->mEquipmentOnly_SecondaryFunction.get(), e, p, nullptr, 1.0f, e, nullptr,
                                         nullptr);
}

// Whether an inventory is the one the player's own inventory window shows.
bool isOwnInventory(const cInventory* inv, const cPlayer* p) {
    return inv && p && p->mCurrentlyControllingEntity && p->mCurrentlyControllingEntity->mInventory == inv;
}
} // namespace

// ---- Using ----

bool cGameChanger::item_RequestUseItem(cItem* itemIn, cEntity* eIn, bool checkCooldownIn) {
    // The result tells whether the request was dealt with, not whether the effect worked. False
    // means it was turned away at the start: a dead user, no usable item, fishing or a running
    // cooldown.
    if (!eIn || eIn->mIsDead) return false;
    if (!itemIn || !itemIn->mPooled_IsActive || !itemIn->mItemData) {
        cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
        return false;
    }
    if (eIn->isFishing()) {
        cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
        cVisualLogManager::addGeneric(cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING);
        return false;
    }
    // An unidentified item is identified instead of used. This comes before the cooldown check, so
    // identifying neither waits for a cooldown nor starts one, and the effect needs a second use.
    if (itemIn->mNeedsToBeIdentified) {
        item_Identify_Request(itemIn, eIn->mControlledByPlayer);
        return true;
    }
    cItemData* def = itemIn->mItemData;
    // Cooldowns are kept by database index, so two stacks of the same potion share one. Entities
    // without player data have none and pass straight through.
    if (checkCooldownIn && eIn->mPlayerData && !eIn->mPlayerData->cooldown_IsReady(def->mIndexInDatabase)) {
        cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
        return false;
    }
    // The item was tried: a refused effect has already said so (its sound, its line) and spends nothing, so the
    // caller is done with the item either way.
    if (item_RequestUseItem_Sub(itemIn, def, eIn)) {
        // Only a successful use costs something, and then just one unit: a stack of 5 becomes 4.
        // When nothing is spent the windows still need a refresh, for instance to show an item as
        // worn.
        if (def->mDepleteOnUse && itemIn->mInventory_Linked)
            itemIn->mInventory_Linked->removeQuantity(itemIn, 1, true, false);
        else if (eIn->mInventory)
            eIn->mInventory->guiSyncWithAll();
    }
    return true;
}

// Use by kind, as a hotbar slot bound to a kind needs it. The two kinds that are no real items run
// directly, without an instance or a cooldown check; any other kind needs one in the entity's
// inventory.
bool cGameChanger::item_RequestUseItem(cItemData* itemDataIn, cEntity* eIn, bool checkCooldownIn) {
    if (!itemDataIn || !eIn || eIn->mIsDead) return false;
    if (itemDataIn->mBaseType == cItemData::BASETYPE_SYSTEMBUTTON ||
        itemDataIn->mBaseType == cItemData::BASETYPE_PICKUP_NOTREALITEM)
        return item_RequestUseItem_Sub(nullptr, itemDataIn, eIn);
    cItem* first = eIn->mInventory ? eIn->mInventory->findFirstItemWithItemData(itemDataIn) : nullptr;
    if (!first) return false;
    return item_RequestUseItem(first, eIn, checkCooldownIn);
}

// Carries out the effect for each base type. True tells item_RequestUseItem that the use succeeded
// and a depleting item may be spent. itemIn may be null, so branches that need an instance must
// check for it.
bool cGameChanger::item_RequestUseItem_Sub(cItem* itemIn, cItemData* itemDataIn, cEntity* eIn) {
    if (!itemDataIn || !eIn) return false;
    const int type = itemDataIn->mBaseType;
    cPlayer* p = eIn->mControlledByPlayer;
    // The overload taking an instance already refuses while fishing, so this block matters for
    // requests made by kind, which can arrive here directly.
    if (eIn->isFishing()) {
        cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
        if (type == cItemData::BASETYPE_SYSTEMBUTTON) {
            // The system button is the way out of fishing.
            cFishingGameManager::deactivate_Now(eIn->mFishingData, &cLanguage::FISHING_FAILED_CANCELLED);
            return false;
        }
        if (type != cItemData::BASETYPE_PICKUP_NOTREALITEM) {
            cVisualLogManager::addGeneric(cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING);
            return false;
        }
    }
    switch (type) {
    case cItemData::BASETYPE_SYSTEMBUTTON:
    case cItemData::BASETYPE_PICKUP_NOTREALITEM:
        // No cooldown is started in this branch, which fits the missing cooldown check for these
        // kinds in the overload taking a kind.
        return cActionManager::processAction(itemDataIn->mOnUseAction.get(), eIn, p, nullptr, 1.0f, nullptr, itemIn,
                                             itemDataIn);
    case cItemData::BASETYPE_CONSUMABLE:
        // The cooldown and the use sound follow only a successful action. A consumable without an
        // action, or with one that refuses, plays the refusal sound and stays in the inventory.
        if (itemDataIn->mOnUseAction && cActionManager::processAction(itemDataIn->mOnUseAction.get(), eIn, p, nullptr,
                                                                      1.0f, eIn, itemIn, itemDataIn)) {
            item_ResetCooldown(itemDataIn, eIn);
            if (itemDataIn->mAudioCollection) cAudioSFX::play(itemDataIn->mAudioCollection->mUse, 1.0f);
            return true;
        }
        cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
        return false;
    // A gem only opens the enchanting window here, and that window needs the actual gem, so a
    // request by kind alone fails.
    case cItemData::BASETYPE_POWERGEM:
        if (!itemIn) return false;
        enchant_RequestWindow(itemIn, eIn);
        return true;
    case cItemData::BASETYPE_EQUIPMENT:
    case cItemData::BASETYPE_AMMO:
        // Using gear toggles it: an item not worn is put on, and a worn one falls through to the
        // unequip call below.
        if (!itemIn || !itemIn->isEquipped()) {
            if (equip_RequestEquipItem(itemIn, eIn, -1, false, false, true, true)) return true;
            cAudioSFX::play(cAudioSFXBH::sItem_CannotUse, 1.0f);
            return false;
        }
        equip_RequestUnequipItem(itemIn, eIn, false);
        // False although the item was taken off, so that the caller does not spend a unit of a
        // depleting kind for it.
        return false;
    case cItemData::BASETYPE_ITEMTRAP:
        // The trap is spawned by kind with quantity 1, whatever the size of the stack in hand. The
        // user is recorded as its source, and the map presenter shows it at once.
        itemMap_SpawnOntoGround(eIn->mMapPosition, itemDataIn, 1, false, false, true, true, eIn, nullptr, nullptr);
        item_ResetCooldown(itemDataIn, eIn);
        if (itemDataIn->mAudioCollection) cAudioSFX::play(itemDataIn->mAudioCollection->mUse, 1.0f);
        cVisualLogManager::addGeneric(cLanguage::item_PlacedAsTrap(itemDataIn));
        return true;
    default:
        return false;
    }
}

// Starts the kind's full delay over again, using the same index that item_RequestUseItem checks.
// Without player data nothing is stored.
void cGameChanger::item_ResetCooldown(cItemData* itemDataIn, cEntity* eIn) {
    if (!itemDataIn || !eIn || !eIn->mPlayerData) return;
    eIn->mPlayerData->cooldown_Set(itemDataIn->mIndexInDatabase, itemDataIn->mCooldown_DelayMS);
}

// ---- Clicks ----

void cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(cWindow_Inventory* w, cItem* itemIn, cPlayer* p,
                                                                      bool) {
    // A click means whatever the open windows make of it, and the first match wins: take, sell,
    // give, craft, enchant, secondary function, plain use. item_ClickContext_PreviewString tests
    // the windows in the same order, so a change here needs the same change there.
    if (!itemIn || itemIn->mQuantity <= 0 || !itemIn->mPooled_IsActive || !p) return;
    cEntity* e = p->mCurrentlyControllingEntity;
    if (!e) return;
    // The other-container window shows a chest or the bank: a click there takes the item.
    if ((w && !w->isPlayerWindow()) || !isOwnInventory(itemIn->mInventory_Linked, p)) {
        item_RequestTakeFromOtherInventoryGUI(itemIn, e, true);
        return;
    }
    // The shop only gets a request to confirm the sale; the item is not removed in this method.
    if (cPlayerWindowCollection* set = p->mPlayerWindow; set && set->mWindow_Shop && set->mWindow_Shop->mIsActive) {
        shop_Request_Preconfirm_Sell(e, itemIn, set->mWindow_Shop->mSourcedFromCharacter);
        return;
    }
    if (cWindow_Inventory_Other* other = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
        other && other->mIsActive && other->mCurrentSyncedInventory) {
        item_RequestGiveToOtherInventoryGUI(other->mCurrentSyncedInventory, itemIn, e, true);
        return;
    }
    if (cWindow_Crafting* craft = cWindow_Crafting::getForPlayer(p); craft && craft->mIsActive) {
        craft->addToAvailableItemSlot(itemIn, true);
        return;
    }
    if (auto* ench =
            p->mPlayerWindow ? dynamic_cast<cWindow_Enchanting*>(p->mPlayerWindow->mWindow_Enchanting) : nullptr;
        ench && ench->mIsActive) {
        ench->addGeneralItemToWindow(itemIn, nullptr, true);
        return;
    }
    // A worn item with a secondary function runs it on a click and is not taken off. Without one,
    // the use below takes it off.
    if (itemIn->isEquipped() && itemIn->mItemData && itemIn->mItemData->mEquipmentOnly_SecondaryFunction) {
        runSecondary(itemIn->mItemData, e, p);
        return;
    }
    item_RequestUseItem(itemIn, e, true);
}

// The equipment window has no shop, container or crafting meanings for a click, so only the
// secondary function and the plain use remain.
void cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(cWindow_Equipment* w, cItem* itemIn, cPlayer* p,
                                                                      bool) {
    if (!w || !itemIn || itemIn->mQuantity <= 0 || !itemIn->mPooled_IsActive || !p) return;
    cEntity* e = p->mCurrentlyControllingEntity;
    if (!e) return;
    if (itemIn->isEquipped() && itemIn->mItemData && itemIn->mItemData->mEquipmentOnly_SecondaryFunction) {
        runSecondary(itemIn->mItemData, e, p);
        return;
    }
    item_RequestUseItem(itemIn, e, true);
}

// Returns the label for what a click would do and reports through canDrag whether dragging is
// allowed. canDrag is set before the first return, so the caller gets a defined value even for a
// null window or kind.
std::string cGameChanger::item_ClickContext_PreviewString(cWindow* w, cItem* itemIn, cItemData* itemDataIn, cPlayer* p,
                                                          bool& canDrag) {
    canDrag = false;
    if (!itemDataIn || !w) return "";
    cPlayerWindowCollection* set = p ? p->mPlayerWindow : nullptr;
    const auto open = [](const cWindow* x) { return x && x->mIsActive; };
    if (auto* inv = dynamic_cast<cWindow_Inventory*>(w)) {
        canDrag = true;
        // itemIn may be null when only a kind is known; then the window alone decides whether this
        // counts as taking.
        if (!inv->isPlayerWindow() || (itemIn && !isOwnInventory(itemIn->mInventory_Linked, p))) return "获取物品";
        if (set && open(set->mWindow_Shop)) return "出售物品";
        if (set && open(set->mWindow_Inventory_Other)) return "给出物品";
        if (open(cWindow_Crafting::getForPlayer(p))) return "放置物品";
        // With enchanting open the label depends on the kind: gems and equipment each have their
        // own, and anything else is greyed out as incompatible.
        if (set && open(set->mWindow_Enchanting)) {
            if (itemDataIn->mBaseType == cItemData::BASETYPE_POWERGEM) return "使用宝石";
            if (itemDataIn->isEquipment()) return "附魔物品";
            return cTextCol::grey("不兼容");
        }
        if (itemDataIn->mBaseType == cItemData::BASETYPE_POWERGEM) return "附魔";
        if (itemIn && itemIn->mNeedsToBeIdentified) return "鉴定";
        if (!itemDataIn->isEquipment()) return "使用物品";
        // Without an instance there is no worn state to ask for, so equipment is then labelled as
        // something to put on.
        if (!itemIn || !itemIn->isEquipped()) return "装备物品";
        if (itemDataIn->mEquipmentOnly_SecondaryFunction)
            return cLanguage::action_GetDescription(itemDataIn->mEquipmentOnly_SecondaryFunction.get(), false);
        return "卸下物品";
    }
    if (dynamic_cast<cWindow_Shop*>(w)) return "购买物品";
    if (dynamic_cast<cWindow_Rewards*>(w)) return "选择奖励";
    if (dynamic_cast<cWindow_Equipment*>(w)) {
        canDrag = true;
        return "卸下物品";
    }
    // Both windows allow dragging but have no click label, hence the empty text.
    if (dynamic_cast<cWindow_Crafting*>(w) || dynamic_cast<cWindow_Enchanting*>(w)) {
        canDrag = true;
        return "";
    }
    return "";
}

// ---- Moving between containers ----

void cGameChanger::item_RequestGiveToOtherInventoryGUI(cInventory* targetInventory, cItem* itemIn, cEntity* entity_,
                                                       bool syncGUI) {
    if (!itemIn || !itemIn->mPooled_IsActive || !itemIn->mItemData || !entity_ || !entity_->mInventory ||
        !targetInventory)
        return;
    // A quest item may only go to another character, never into a bank or a chest.
    if (itemIn->mItemData->isQuestItem() && (!targetInventory->mBelongTo_Entity || targetInventory->mIsBank)) {
        if (cWindow_Message::mSpecificClassInstance && entity_->mControlledByPlayer)
            cWindow_Message::reqNew_OK_Error(entity_->mControlledByPlayer, cLanguage::GUI_CANNOTTRANSFERQUESTITEMS,
                                             nullptr);
        return;
    }
    // Unique items are passed on as the instance, so that what sets this one apart is not lost.
    // Other items are fully described by kind and quantity.
    if (itemIn->isUnique())
        targetInventory->addItem(itemIn, true, syncGUI);
    else
        targetInventory->addItem(itemIn->mItemData, itemIn->mQuantity, false, syncGUI);
    // The source is the inventory the item is linked to, with the entity's own as the fallback. It
    // gives up the stack only after the target has been filled, since the add still reads itemIn.
    cInventory* from = itemIn->mInventory_Linked ? itemIn->mInventory_Linked : entity_->mInventory;
    from->removeQuantity(itemIn, itemIn->mQuantity, syncGUI, false);
}

void cGameChanger::item_RequestTakeFromOtherInventoryGUI(cItem* itemIn, cEntity* entity, bool syncGUI) {
    if (!itemIn || itemIn->mQuantity <= 0 || !itemIn->mPooled_IsActive || !itemIn->mItemData || !entity ||
        !entity->mInventory)
        return;
    // Saved because the item's own quantity can no longer be relied on after the removal, while
    // the arrival notice at the end still needs it.
    const int64_t quantity = itemIn->mQuantity;
    cItem* added = itemIn->isUnique() ? entity->mInventory->addItem(itemIn, true, false)
                                      : entity->mInventory->addItem(itemIn->mItemData, quantity, false, false);
    if (itemIn->mInventory_Linked) itemIn->mInventory_Linked->removeQuantity(itemIn, quantity, syncGUI, false);
    // The notice goes out only if the add returned an item, and after the source has given its
    // stack up.
    if (added) item_NotifyJustReceived(entity->mInventory, added, quantity, ITEM_GOT_NOTIFY_CONTEXT_NONE);
}

// Offers every array entry to the single take, which returns early on inactive or empty ones, so
// no filter is needed here. Each item taken still gives its own notice.
void cGameChanger::item_RequestTakeFromOtherInventoryGUI_ALLITEMS(cInventory* inv, cEntity* entity) {
    if (!inv || !entity || !entity->mInventory) return;
    for (int i = 0; i < inv->mTotalInArray; i++)
        item_RequestTakeFromOtherInventoryGUI(inv->mItem[static_cast<size_t>(i)].get(), entity, false);
    // The single takes run without a GUI sync, so the receiving windows are refreshed once here
    // instead of once per item.
    entity->mInventory->guiSyncWithAll();
    cAudioSFX::play(cAudioSFXBH::sGUI_Special_TakeAll, 1.0f);
}

// ---- Notices ----

void cGameChanger::item_NotifyJustReceived(cInventory* inv, cItem* itemIn, int64_t quantityOverrideIn, int contextIn) {
    // Only inventories that belong to an entity announce arrivals, so filling a chest stays
    // silent. For the message box an override of -1000 means the item's current quantity, while a
    // value such as 3 is listed as 3.
    if (!inv || !itemIn || !inv->mBelongTo_Entity) return;
    cEntity* owner = inv->mBelongTo_Entity;
    // Receiving a quest item runs its action on the owner, ahead of the box entry and the log
    // line.
    if (itemIn->mItemData && itemIn->mItemData->isQuestItem())
        cActionManager::processAction(itemIn->mItemData->mOnReceiveAction.get(), owner, nullptr, nullptr, 1.0f, nullptr,
                                      nullptr, nullptr);
    // A box collecting a gift lists it, so the whole gift shows in one notification.
    if (cWindow_Message* box = cWindow_Message::mSpecificClassInstance)
        box->itemNotification_Add(itemIn, quantityOverrideIn == -1000 ? itemIn->mQuantity : quantityOverrideIn);
    cVisualLogManager::addGeneric(contextIn == ITEM_GOT_NOTIFY_CONTEXT_PICKEDUP
                                      ? cLanguage::item_Got_PickedUp(itemIn, quantityOverrideIn, true)
                                      : cLanguage::item_Got(itemIn, quantityOverrideIn, true));
}

// Detaches an item from whatever still refers to it: the hotbar, worn equipment and an open
// enchanting window. It must run while the item still has its data, because the checks below read
// its kind.
void cGameChanger::item_NotifyAboutToBeRemoved(cInventory* inv, cItem* itemIn) {
    if (!itemIn || !inv || !inv->mBelongTo_Entity) return;
    cEntity* owner = inv->mBelongTo_Entity;
    // The main hotbar hears of every item leaving, whatever its kind. The call further down is an
    // extra step for kinds bound as one exact instance.
    if (owner->mPlayerData && owner->mPlayerData->mHotbarMain)
        owner->mPlayerData->mHotbarMain->notifyItemAboutToBeRemoved(itemIn);
    if (itemIn->mItemData && itemIn->mItemData->isEquipment())
        equip_RequestUnequipItem_FromItemRemovedFromInv(itemIn, owner);
    if (itemIn->mItemData && itemIn->mItemData->shouldBeStoredInHotbarAsUniqueItem())
        hotbar_RemoveEquipmentItem_AboutToBeRemovedFromInventory(itemIn, owner);
    // Only an owner controlled by a player has windows to update, and the enchanting window is
    // told only while it is open.
    cPlayer* seat = owner->mControlledByPlayer;
    if (seat && seat->mPlayerWindow)
        if (auto* ench = dynamic_cast<cWindow_Enchanting*>(seat->mPlayerWindow->mWindow_Enchanting))
            if (ench->mIsActive) ench->notifyAboutToBeRemoved(itemIn, true);
}

void cGameChanger::item_SetHasFoundItem(cItemData* itemDataIn, cEntity*) {
    // The mark is set once, so later finds of the same kind return here and do not sync the
    // journals again. Outside a running game nothing is recorded.
    if (!itemDataIn || !cCore::isInGame() || itemDataIn->mCurrentGame_HasFoundOne) return;
    itemDataIn->mCurrentGame_HasFoundOne = true;
    cPlayerWindowCollection::staticContainer_SyncAllJournals_IfHasContext(cWindow_Journal::CONTEXT_ITEMCOLLECTING);
}

// ---- Identification ----

void cGameChanger::item_Identify_Request(cItem* itemIn, cPlayer* sourcePlayer) {
    if (!itemIn || !itemIn->mNeedsToBeIdentified) return;
    // Remembers the item across the wait, because item_Identify_Fulfil is given only the player. A
    // second request replaces it.
    mItem_CurrentlyIdentifying = itemIn;
    cPlayer* p = sourcePlayer ? sourcePlayer : cPlayer::mMainPlayer;
    // The box's bar calls item_Identify_Fulfil once it is full.
    cWindow_Message::reqNew_IdentifyItem(p, itemIn, IDENTIFY_TITLE, cLanguage::item_Identifying_Description(itemIn),
                                         nullptr);
    cAudioSFX::play(cAudioSFXBH::sItem_Identify_Start, 1.0f);
}

void cGameChanger::item_Identify_Fulfil(cPlayer* sourcePlayer) {
    // The wait box closes first, so the next queued request shows behind the result.
    const cWindow_Message_Entry* current = cWindow_Message::getCurrent();
    // The type check keeps an unrelated message from being closed if the identify box is no longer
    // the current one.
    if (current && current->mMessageType == cWindow_Message::TYPE_SPECIAL_IDENTIFYITEM)
        cWindow_Message::closeCurrentAndGetNext();
    cItem* item = mItem_CurrentlyIdentifying;
    if (!item) return;
    // Cleared before the panel and the result message are built, so that both describe the item as
    // identified.
    item->mNeedsToBeIdentified = false;
    // The main detail panel describes the item afresh, now with its properties.
    cPlayer* seat = sourcePlayer ? sourcePlayer : cPlayer::mMainPlayer;
    if (seat && seat->mPlayerWindow && seat->mPlayerWindow->mWindow_SmartBoxMain)
        seat->mPlayerWindow->mWindow_SmartBoxMain->resetLinked();
    if (cWindow_Message_Entry* entry =
            cWindow_Message::reqNew_OK_NotYet(sourcePlayer ? sourcePlayer : cPlayer::mMainPlayer, IDENTIFY_TITLE,
                                              cLanguage::item_Identifying_Complete(item), nullptr)) {
        // The entry is filled with its item before it is asked to show, so the result appears
        // complete.
        entry->mSourceItem = item;
        entry->addItem(item, item->mQuantity);
        entry->requestShowNow();
    }
    cAudioSFX::play(cAudioSFXBH::sItem_Identify_Complete, 1.0f);
}

// ---- Sorting ----

void cGameChanger::inventory_Autosort(cInventory* inv, cWindow_Inventory* w, bool syncWindowNow) {
    if (!inv) return;
    // Each call flips the mode, so pressing sort repeatedly alternates between worn items first
    // and pure database order. With a worn item of index 9 and others of 3 and 5, one press gives
    // 9, 3, 5 and the next 3, 5, 9.
    mAutosortType_EquippedFirst = !mAutosortType_EquippedFirst;
    const bool wornFirst = mAutosortType_EquippedFirst;
    auto precedes = [wornFirst](const cItem* a, const cItem* b) {
        if (wornFirst && a->isEquipped() != b->isEquipped()) return a->isEquipped();
        return a->mItemData->mIndexInDatabase < b->mItemData->mIndexInDatabase;
    };
    std::vector<cItem*> sorted;
    sorted.reserve(static_cast<size_t>(inv->mTotalInArray));
    for (int i = 0; i < inv->mTotalInArray; i++) {
        cItem* it = inv->mItem[static_cast<size_t>(i)].get();
        // Entries without a kind must stay out, because the comparison reads mItemData unchecked.
        if (!it->mPooled_IsActive || !it->mItemData) continue;
        // Insertion sort: each item goes in front of the first listed one it precedes, or at the
        // end. Equal items keep their array order: for indexes 7, 3, 7 the list grows from 7 to 3,
        // 7 and then 3, 7, 7, with the second 7 last.
        auto at = std::find_if(sorted.begin(), sorted.end(), [&](const cItem* listed) { return precedes(it, listed); });
        sorted.insert(at, it);
    }
    // Only the slot numbers change; the item array keeps its order, so pointers and array indexes
    // stay valid. Numbering from 0 without gaps also closes holes in the layout.
    for (size_t slot = 0; slot < sorted.size(); slot++)
        sorted[slot]->mInventory_SlotPosition = static_cast<int>(slot);
    if (syncWindowNow && w) {
        // Goes back to the first page before the sync, so the window shows the start of the new
        // order.
        w->mPageSystem.setCurrentPage(0, true);
        w->sync();
    }
}
