// The equipment family of the rule hub: a slot points at an item that stays in the carried
// inventory, and the item records the slot. The game layer's hooks choose slots, keep the hands
// consistent and dress the skeleton.
#include <string>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "items/DBItem.h"
#include "items/cEquipSlot.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "story/cLock.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// An item that is not worn has slot -1, which gives null here, so mEquippedToSlot can be passed in
// unchecked.
cEquipSlot* slotOf(cPlayerData* p, int slotIn) {
    if (!p || slotIn < 0 || slotIn >= static_cast<int>(p->mEquipSlot.size())) return nullptr;
    return &p->mEquipSlot[static_cast<size_t>(slotIn)];
}

// The skin that shows a slot as bare, or null when the table has no entry for it, which includes a
// table that was not filled.
cSpineHelper_ManualSkin* emptySkinOf(int slotIn) {
    if (slotIn < 0 || slotIn >= static_cast<int>(DBItem::mSpineManualSkin_EmptyEquip.size())) return nullptr;
    return DBItem::mSpineManualSkin_EmptyEquip[static_cast<size_t>(slotIn)];
}

void syncItemWindows(cEntity* e) {
    if (e && e->mInventory) e->mInventory->guiSyncWithAll();
}
} // namespace

// The tests run from fixed to changeable: equipment at all, right slot, then the lock. The
// immortal cheat skips the lock but not the slot test. Only the lock test is handed the error
// string, so the earlier refusals add no text and the equip request shows no message for them.
bool cGameChanger::equip_CanEquipItem(cItem* itemIn, cEntity* entityIn, int equipSlotIn, std::string& errorStringTemp) {
    if (!itemIn || !itemIn->mItemData || !itemIn->mItemData->isEquipment()) return false;
    if (!cGameChangerBH::equip_CanEquipItem_SlotOnly(itemIn, equipSlotIn)) return false;
    if (cGameSettings::CHEAT_IMMORTAL) return true;
    cLock* lock = itemIn->mItemData->mEquipment_Lock;
    if (!lock || !lock->mIsLocked) return true;
    // Met once, the lock stays open until the next new game locks it again.
    const bool open = lock_RequestUnlock_ReturnTrueForUnlocked(lock, entityIn, false, false, errorStringTemp);
    mLock_WorkingErrorString = errorStringTemp;
    return open;
}

bool cGameChanger::equip_RequestEquipItem(cItem* itemIn, cEntity* entityIn, int equipSlotIndexIn, bool, bool,
                                          bool showErrorMessage, bool doSecondaryFunctionIfAlreadyEquipped) {
    if (!entityIn || !entityIn->mPlayerData || !itemIn || !itemIn->mItemData) return false;
    cPlayerData* p = entityIn->mPlayerData;
    cItemData* def = itemIn->mItemData;
    // A negative index means that no slot was named. For an item already worn this is a second
    // use, not a move, so it runs the item's secondary function if asked to and otherwise does
    // nothing.
    if (equipSlotIndexIn < 0 && itemIn->isEquipped()) {
        if (doSecondaryFunctionIfAlreadyEquipped && def->mEquipmentOnly_SecondaryFunction)
            return cActionManager::processAction(def->mEquipmentOnly_SecondaryFunction.get(), entityIn,
                                                 entityIn->mControlledByPlayer, nullptr, 1.0f, entityIn, nullptr,
                                                 nullptr);
        return false;
    }
    int slot = equipSlotIndexIn;
    // The hook works on the local copy and may settle the slot; an index still out of range
    // afterwards ends the request below.
    cGameChangerBH::equip_FindFreeEquipSlotForEquipment(slot, itemIn, entityIn);
    cEquipSlot* target = slotOf(p, slot);
    if (!target) return false;
    std::string error;
    if (!equip_CanEquipItem(itemIn, entityIn, slot, error)) {
        if (showErrorMessage && !error.empty() && entityIn->mControlledByPlayer)
            cWindow_Message::reqNew_OK(entityIn->mControlledByPlayer,
                                       cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(def) + "\n" + error, nullptr);
        return false;
    }
    // A worn item is being moved. Every slot that points at it is emptied and shown bare first, or
    // the item would sit in two slots at once. Moving from slot 3 to slot 4 clears 3, then fills
    // 4. This comes after the equip test, so a refused move leaves the item where it was.
    if (itemIn->isEquipped()) {
        for (size_t j = 0; j < p->mEquipSlot.size(); j++) {
            if (p->mEquipSlot[j].mItem != itemIn) continue;
            p->mEquipSlot[j].mItem = nullptr;
            cSpineHelper_ManualSkin* empty = emptySkinOf(static_cast<int>(j));
            if (empty && entityIn->mSpineHelper_Base) empty->applyManualSkin(entityIn->mSpineHelper_Base);
        }
    }
    // The item pushed out must lose its record here, or it would still claim a slot that now holds
    // another.
    if (target->mItem && target->mItem != itemIn) target->mItem->mEquippedToSlot = -1;
    target->mItem = itemIn;
    itemIn->mEquippedToSlot = slot;
    if (def->mAudioCollection) cAudioSFX::play(def->mAudioCollection->mUse, 1.0f);
    // Slot and item already agree at this point, so the hook and the recalculation after it see
    // the new state.
    cGameChangerBH::equip_EnsureEquipmentIsFineAndSyncedToSpine_FromEquip(entityIn, slot, itemIn);
    entityIn->recalc_Entity(true);
    if (entityIn->mControlledByPlayer && entityIn->mControlledByPlayer->mPlayerWindow)
        entityIn->mControlledByPlayer->mPlayerWindow->request_ShowEquipWindow_IfPossible(false);
    syncItemWindows(entityIn);
    return true;
}

// Takes the item off and succeeds even if no slot held it: the item's own record is reset in
// either case.
bool cGameChanger::equip_RequestUnequipItem(cItem* itemIn, cEntity* entityIn, bool wasFromEquipRequest) {
    if (!itemIn || !entityIn || !entityIn->mPlayerData) return false;
    // Kept before the reset below, because the hook needs to know which slot was left.
    const int slot = itemIn->mEquippedToSlot;
    // Only a slot that really holds this item is emptied, as for an item leaving the inventory.
    cEquipSlot* s = slotOf(entityIn->mPlayerData, slot);
    if (s && s->mItem == itemIn) s->mItem = nullptr;
    itemIn->mEquippedToSlot = -1;
    cGameChangerBH::equip_EnsureEquipmentIsFineAndSyncedToSpine_FromUnEquip(entityIn, slot, wasFromEquipRequest);
    // As part of an equip request, the sound, the recalculation and the window sync are left out
    // here, so the request has to do them itself.
    if (wasFromEquipRequest) return true;
    cAudioSFX::play(cAudioSFXBH::sItem_Unequipped, 1.0f);
    entityIn->recalc_Entity(true);
    syncItemWindows(entityIn);
    return true;
}

// Stricter than the plain unequip: an item that its recorded slot does not hold returns false with
// no sound and no recalculation, which is the normal case for an unworn item leaving the
// inventory.
bool cGameChanger::equip_RequestUnequipItem_FromItemRemovedFromInv(cItem* itemIn, cEntity* entityIn) {
    if (!itemIn || !entityIn || !entityIn->mPlayerData) return false;
    const int slot = itemIn->mEquippedToSlot;
    cEquipSlot* s = slotOf(entityIn->mPlayerData, slot);
    if (!s || s->mItem != itemIn) return false;
    s->mItem = nullptr;
    itemIn->mEquippedToSlot = -1;
    cAudioSFX::play(cAudioSFXBH::sItem_Unequipped, 1.0f);
    cGameChangerBH::equip_EnsureEquipmentIsFineAndSyncedToSpine_FromUnEquip(entityIn, slot, false);
    entityIn->recalc_Entity(true);
    syncItemWindows(entityIn);
    return true;
}

// Exchanges two places directly. It tests neither lock nor slot type, so callers must pass a pair
// that may trade places. With A in slot 2 and B in slot 5, the call (A, B, 5) leaves A in 5 and B
// in 2; with null for B, slot 2 ends up empty.
void cGameChanger::equip_SwapItems(cEntity* entityIn, cItem* definitelyNonNullItemIn, cItem* otherItemIn,
                                   int otherSlotIfTargetItemIsNull) {
    if (!entityIn || !entityIn->mPlayerData || !definitelyNonNullItemIn) return;
    cPlayerData* p = entityIn->mPlayerData;
    // Used whether or not there is another item, so it must name that item's slot when there is
    // one.
    const int slotS = otherSlotIfTargetItemIsNull;
    const int slotT = definitelyNonNullItemIn->mEquippedToSlot;
    cEquipSlot* s = slotOf(p, slotS);
    if (!s) return;
    definitelyNonNullItemIn->mEquippedToSlot = slotS;
    if (otherItemIn) otherItemIn->mEquippedToSlot = slotT;
    s->mItem = definitelyNonNullItemIn;
    // If the first item was not worn, slotT is -1: there is no slot to fill, and the other item
    // has just been marked as not worn.
    if (cEquipSlot* t = slotOf(p, slotT)) t->mItem = otherItemIn;
    syncItemWindows(entityIn);
    // The slots and windows are already up to date here; what follows only changes the looks.
    if (DBItem::mSpineManualSkin_EmptyEquip.empty() || !entityIn->mSpineHelper_Base) return;
    cSpineHelper* spine = entityIn->mSpineHelper_Base;
    if (cSpineHelper_ManualSkin* a = cGameChangerBH::equip_ResolveSpineSkin(slotS, definitelyNonNullItemIn))
        a->applyManualSkin(spine);
    if (otherItemIn) {
        if (cSpineHelper_ManualSkin* b = cGameChangerBH::equip_ResolveSpineSkin(slotT, otherItemIn))
            b->applyManualSkin(spine);
    } else if (cSpineHelper_ManualSkin* empty = emptySkinOf(slotT)) {
        empty->applyManualSkin(spine);
    }
}
