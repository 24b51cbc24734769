// The hotbar family of the rule hub: binding, swapping and emptying slots, using a slot, and
// following items that leave the owner's inventory.
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/DBAbility.h"
#include "combat/cAbilityData.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "minigames/cards/cCardGameManager.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueManager.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cWindow_Message.h"

namespace {
void playBindSound() {
    cAudioSFX::play(cAudioSFXBH::sItem_Bind, 1.0f);
}

// Resolves a button to its slot record through the hotbar the window is currently synced to, so
// the same button can lead to another record once the window shows a different hotbar. A null
// window, a null button or an unsynced window gives nullptr, which the callers here treat as
// nothing to do.
cHotbarSlot* slotOf(cWindow_Hotbar* w, cGUIButton* b) {
    if (!w || !b || !w->mCurrentlySyncedHotbar) return nullptr;
    return w->mCurrentlySyncedHotbar->getHotbarSlotSafe(w->getSlotIndex(b));
}
} // namespace

void cGameChanger::hotbar_RequestSet(cWindow_Hotbar* w, cGUIButton* b, cItem* itemIn, cAbilityData* abilityIn,
                                     bool autoSyncNow) {
    if (!w || !b) return;
    cEntity* e = w->getControlledEntity();
    // The ability wins when both an ability and an item are passed in. Both refusals come before
    // the slot is looked up, so a locked or passive ability leaves the old binding as it was.
    if (abilityIn) {
        cPlayerData* pd = e ? e->mPlayerData : nullptr;
        if (abilityIn->isLocked(pd)) {
            cWindow_Message::reqNew_OK_Error(w->mLinkedPlayer, cLanguage::ABILITY_CANTBIND_ITSLOCKED(abilityIn),
                                             nullptr);
            return;
        }
        if (abilityIn->mBaseType == DBAbility::BASETYPE_PASSIVE) {
            cWindow_Message::reqNew_OK_Error(w->mLinkedPlayer, cLanguage::ABILITY_CANTBIND_ITSPASSIVE(abilityIn),
                                             nullptr);
            return;
        }
    }
    cHotbarSlot* slot = slotOf(w, b);
    if (!slot) return;
    if (abilityIn) {
        slot->set(nullptr, abilityIn);
    } else if (itemIn) {
        // The record saves an index into the owner's carried inventory, so nothing else can be bound:
        // a chest's or a shop's entry would come back as some other item, or as none.
        if (!e || !itemIn->mPooled_IsActive || itemIn->mInventory_Linked != e->mInventory || !itemIn->mItemData) return;
        // Some kinds are bound as this exact item, so the slot follows one particular instance.
        // The others are bound by kind, and on use item_RequestUseItem looks for the first held
        // item of that kind.
        if (itemIn->mItemData->shouldBeStoredInHotbarAsUniqueItem())
            slot->set(itemIn, nullptr);
        else
            slot->set(itemIn->mItemData);
    }
    playBindSound();
    if (autoSyncNow) w->sync();
}

void cGameChanger::hotbar_SwapSlots(cWindow_Hotbar* a, cGUIButton* b1, cWindow_Hotbar* b, cGUIButton* b2,
                                    bool autoSyncNow) {
    cHotbarSlot* s1 = slotOf(a, b1);
    cHotbarSlot* s2 = slotOf(b, b2);
    // Both slots must resolve before anything moves, so a swap is either done in full or not at
    // all.
    if (!s1 || !s2) return;
    s1->swapWith(s2);
    if (autoSyncNow) {
        a->sync();
        // When both slots lie in the same window, the sync above has already refreshed them both.
        if (b != a) b->sync();
    }
    playBindSound();
}

void cGameChanger::hotbar_ResetSlot(cWindow_Hotbar* w, cGUIButton* b, bool autoSyncNow) {
    cHotbarSlot* slot = slotOf(w, b);
    if (!slot) return;
    slot->reset();
    if (autoSyncNow) w->sync();
    playBindSound();
}

// True means that the entity has a main hotbar and the request was passed on, not that the slot
// held something or that its use succeeded.
bool cGameChanger::hotbar_RequestProcess(cEntity* e, int slotIndexIn) {
    if (!e || !e->mPlayerData || !e->mPlayerData->mHotbarMain) return false;
    hotbar_RequestProcess(e, e->mPlayerData->mHotbarMain.get(), slotIndexIn);
    return true;
}

void cGameChanger::hotbar_RequestProcess(cEntity* eIn, cHotbar* hotbarIn, int slotIndexIn) {
    if (!hotbarIn || !eIn) return;
    hotbar_RequestProcess(eIn, hotbarIn->getHotbarSlotSafe(slotIndexIn));
}

void cGameChanger::hotbar_RequestProcess(cEntity* eIn, cHotbarSlot* hotbarSlotIn) {
    // The other two overloads end up here, so this one check keeps slots from firing during a
    // pause, a dialogue or a card game. A new way to trigger a slot should come through here too.
    if (cGameTimer::mIsPausedOverall || cDialogueManager::isActive() || cCardGameManager::isActive()) return;
    if (!hotbarSlotIn || !eIn) return;
    if (hotbarSlotIn->mLinkedItem)
        item_RequestUseItem(hotbarSlotIn->mLinkedItem, eIn, true);
    else if (hotbarSlotIn->mLinkedItemData)
        item_RequestUseItem(hotbarSlotIn->mLinkedItemData, eIn, true);
    else if (hotbarSlotIn->mAbilityData)
        ability_ProcessUse(hotbarSlotIn->mAbilityData, eIn, true);
}

// Clears the slots tied to this exact item before it goes, so none keeps a pointer to it. Slots
// bound by kind have no matching mLinkedItem and are left alone.
void cGameChanger::hotbar_RemoveEquipmentItem_AboutToBeRemovedFromInventory(cItem* itemIn, cEntity* eIn) {
    if (!itemIn || !eIn || !eIn->mPlayerData || !eIn->mPlayerData->mHotbarMain) return;
    cHotbar* h = eIn->mPlayerData->mHotbarMain.get();
    cPlayer* p = eIn->mControlledByPlayer;
    cWindow_Hotbar* w = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Hotbar : nullptr;
    // The scan goes on after a match, since the same item may sit in several slots.
    for (int i = 0; i < h->getTotalSlots(); i++) {
        cHotbarSlot* s = h->getHotbarSlot(i);
        if (s->mLinkedItem != itemIn) continue;
        // The hotbar may have more slots than the window has buttons. With 10 slots and 8 buttons,
        // indexes 8 and 9 get no button and are reset directly on the record below.
        cGUIButton* b = w && i < static_cast<int>(w->mButton_Slot.size())
                            ? static_cast<cGUIButton*>(w->mButton_Slot[static_cast<size_t>(i)])
                            : nullptr;
        // Going through the window also redraws it and plays the bind sound, but it resolves the
        // button against the hotbar on display. If the window shows another hotbar, that route
        // would empty the wrong slot, so the record is reset directly.
        if (p && w && b && w->mCurrentlySyncedHotbar == h)
            hotbar_ResetSlot(w, b, true);
        else
            s->reset();
    }
}
