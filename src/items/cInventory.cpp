/*
 * Keeps items in a pool of reusable entries, for inventories that are carried and for items lying
 * on a map. Entries below mTotalInArray are in play but may be inactive, so the searches here test
 * mPooled_IsActive; objects beyond that count are spares waiting for reuse. Adding takes an
 * inactive entry before it appends one, and removing just deactivates, so an entry's index and
 * address stay put. An item's place in the window is a separate number, mInventory_SlotPosition,
 * where a negative value means not placed yet. Carried adds and removes set
 * mHasBeenModified_TreasureOnly and, when asked, refresh the player windows.
 */
#include "items/cInventory.h"

#include <algorithm>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapManager.h"

// sizeIn reserves room and is no limit; the pool starts without entries.
cInventory::cInventory(cEntity* entityIn, bool isBankIn, int sizeIn) : mIsBank(isBankIn), mBelongTo_Entity(entityIn) {
    mItem.reserve(static_cast<size_t>(std::max(sizeIn, 0)));
}

cItem* cInventory::appendNewEntry() {
    // A new object is made when no spare is left. After resetToEmpty_ForLoading, for example,
    // mItem may hold 20 objects while mTotalInArray is 0, and the next 20 appends reuse them. A
    // spare still carries its old contents, hence the reset below.
    if (static_cast<int>(mItem.size()) <= mTotalInArray) {
        if (mItem.size() == mItem.capacity()) mItem.reserve(mItem.capacity() + ARRAY_GROWTH);
        mItem.push_back(std::make_unique<cItem>(this, mTotalInArray));
    }
    cItem* it = mItem[static_cast<size_t>(mTotalInArray)].get();
    it->reset();
    it->mIndexInContainer = mTotalInArray;
    it->mInventory_Linked = this;
    ++mTotalInArray;
    return it;
}

// Unlike an appended entry, a reused one isn't reset here, so the caller has to fill it with set.
cItem* cInventory::findFreeItem() {
    for (int i = 0; i < mTotalInArray; i++)
        if (!mItem[static_cast<size_t>(i)]->mPooled_IsActive) return mItem[static_cast<size_t>(i)].get();
    return appendNewEntry();
}

cItem* cInventory::findFreeItem_AsMap() {
    for (int i = 0; i < mTotalInArray; i++)
        if (!mItem[static_cast<size_t>(i)]->mPooled_IsActive) return mItem[static_cast<size_t>(i)].get();
    // Reached when no entry is inactive. At the limit the item with the greatest age gives way,
    // the lowest index winning a tie. It is taken off the map before its entry is handed out to be
    // overwritten.
    if (mTotalInArray >= ITEM_MAP_MAXITEMS) {
        cItem* oldest = nullptr;
        for (int i = 0; i < mTotalInArray; i++) {
            cItem* it = mItem[static_cast<size_t>(i)].get();
            if (!oldest || it->mMapTimeSinceCreated > oldest->mMapTimeSinceCreated) oldest = it;
        }
        cGameChanger::itemMap_RemoveItem(oldest);
        return oldest;
    }
    return appendNewEntry();
}

// Reserves capacity without making entries; mTotalInArray doesn't change.
void cInventory::array_EnsureHasSize(int sizeIn) {
    if (sizeIn > static_cast<int>(mItem.capacity())) mItem.reserve(static_cast<size_t>(sizeIn));
}

cItem* cInventory::getItemIndex_CreateIfNull(int indexIn) {
    if (indexIn < 0) return nullptr;
    // With 3 entries in play, asking for index 5 makes or reuses objects 3, 4 and 5, resets them
    // and raises the count to 6. An index already in play is returned untouched, whether active or
    // not.
    if (indexIn >= mTotalInArray) {
        array_EnsureHasSize(indexIn + 1);
        while (static_cast<int>(mItem.size()) <= indexIn)
            mItem.push_back(std::make_unique<cItem>(this, static_cast<int>(mItem.size())));
        for (int i = mTotalInArray; i <= indexIn; i++)
            mItem[static_cast<size_t>(i)]->reset();
        mTotalInArray = indexIn + 1;
    }
    return mItem[static_cast<size_t>(indexIn)].get();
}

void cInventory::resetToEmpty_ForLoading() {
    // Covers the spares too and keeps the objects for reuse. The flag is cleared directly, so no
    // item_NotifyAboutToBeRemoved goes out for these items.
    for (auto& it : mItem)
        it->mPooled_IsActive = false;
    mTotalInArray = 0;
}

cItem* cInventory::getItemSafe_MUSTBEVALID(int indexIn) const {
    if (indexIn < 0 || indexIn >= mTotalInArray) return nullptr;
    cItem* it = mItem[static_cast<size_t>(indexIn)].get();
    return it->mPooled_IsActive ? it : nullptr;
}

bool cInventory::hasAnyItems_Slow() const {
    for (int i = 0; i < mTotalInArray; i++)
        if (mItem[static_cast<size_t>(i)]->mPooled_IsActive) return true;
    return false;
}

int64_t cInventory::getQuantity(const cItemData* itemDataIn) const {
    int64_t total = 0;
    for (int i = 0; i < mTotalInArray; i++) {
        const cItem& it = *mItem[static_cast<size_t>(i)];
        if (it.mPooled_IsActive && it.mItemData == itemDataIn) total += it.mQuantity;
    }
    return total;
}

int64_t cInventory::getQuantity_EXCLUDEEQUIPPED(const cItemData* itemDataIn) const {
    int64_t total = 0;
    for (int i = 0; i < mTotalInArray; i++) {
        const cItem& it = *mItem[static_cast<size_t>(i)];
        if (it.mPooled_IsActive && it.mItemData == itemDataIn && !it.isEquipped()) total += it.mQuantity;
    }
    return total;
}

bool cInventory::hasItem(const cItemData* itemDataIn, int64_t quantityIn) const {
    cItem* ignored = nullptr;
    return hasItem(itemDataIn, quantityIn, ignored);
}

// Adds up stacks until the quantity is covered: with stacks of 3 and 5, a request for 7 leaves 4
// after the first and succeeds on the second. foundItemRef is the first matching entry, and it is
// set even when the total falls short and the answer is false. Equipped items count.
bool cInventory::hasItem(const cItemData* itemDataIn, int64_t quantityIn, cItem*& foundItemRef) const {
    foundItemRef = nullptr;
    if (!itemDataIn) return false;
    int64_t remaining = quantityIn;
    for (int i = 0; i < mTotalInArray; i++) {
        cItem* it = mItem[static_cast<size_t>(i)].get();
        if (!it->mPooled_IsActive || it->mItemData != itemDataIn) continue;
        if (!foundItemRef) foundItemRef = it;
        if (remaining <= it->mQuantity) return true;
        remaining -= it->mQuantity;
    }
    return false;
}

cItem* cInventory::findFirstItemWithItemData(const cItemData* itemDataIn) const {
    for (int i = 0; i < mTotalInArray; i++) {
        cItem* it = mItem[static_cast<size_t>(i)].get();
        if (it->mPooled_IsActive && it->mItemData == itemDataIn) return it;
    }
    return nullptr;
}

// Recounts from the entries; the add and remove methods in this file don't touch mCurrencyCount.
void cInventory::forceCountCurrency() {
    mCurrencyCount = getQuantity(DBItem::mCurrencyItemData);
}

bool cInventory::doesAnyItemHaveThisSlot(int slotIn) const {
    for (int i = 0; i < mTotalInArray; i++) {
        const cItem& it = *mItem[static_cast<size_t>(i)];
        if (it.mPooled_IsActive && it.mInventory_SlotPosition == slotIn) return true;
    }
    return false;
}

// This lookup can change the inventory. An exact match wins wherever it stands in the array;
// failing that, the first unplaced item is given the slot. With positions 0, -1 and 4, asking for
// 4 returns the third item, while asking for 2 puts the second one there.
cItem* cInventory::findItemWithSlotIndex(int slotIn) {
    cItem* firstUnplaced = nullptr;
    for (int i = 0; i < mTotalInArray; i++) {
        cItem* it = mItem[static_cast<size_t>(i)].get();
        if (!it->mPooled_IsActive) continue;
        if (it->mInventory_SlotPosition == slotIn) return it;
        if (!firstUnplaced && it->mInventory_SlotPosition < 0) firstUnplaced = it;
    }
    if (firstUnplaced) firstUnplaced->mInventory_SlotPosition = slotIn;
    return firstUnplaced;
}

// Places unplaced items on the way. searchFrom can skip the lower slots because the earlier search
// found them taken. The result is the larger of the highest position and the number of active
// items: items in slots 0, 1 and 2 give 3, a single item in slot 7 gives 7.
int cInventory::getHighestSlotIndex() {
    int highest = -1;
    int active = 0;
    int searchFrom = 0;
    for (int i = 0; i < mTotalInArray; i++) {
        cItem* it = mItem[static_cast<size_t>(i)].get();
        if (!it->mPooled_IsActive) continue;
        active++;
        if (it->mInventory_SlotPosition < 0) {
            int slot = searchFrom;
            it->mInventory_SlotPosition = getEmptySlotIndex(slot);
            if (it->mInventory_SlotPosition >= 0) searchFrom = it->mInventory_SlotPosition;
        }
        highest = std::max(highest, it->mInventory_SlotPosition);
    }
    return std::max(highest, active);
}

// Tests each slot against the whole inventory, so the cost grows with slots times items. The limit
// is inclusive, and -1 means that no slot up to it is free.
int cInventory::getEmptySlotIndex() const {
    for (int slot = 0; slot <= SLOTSEARCH_MAX_EMPTY; slot++)
        if (!doesAnyItemHaveThisSlot(slot)) return slot;
    return -1;
}

// Starts at emptySlotFound, taking a negative start as 0, and writes the slot back on success; on
// failure the caller's value stays as it was.
int cInventory::getEmptySlotIndex(int& emptySlotFound) const {
    for (int slot = std::max(emptySlotFound, 0); slot <= SLOTSEARCH_MAX; slot++) {
        if (!doesAnyItemHaveThisSlot(slot)) {
            emptySlotFound = slot;
            return slot;
        }
    }
    return -1;
}

void cInventory::markFound(cItemData* itemDataIn) {
    // Reported just for an owner with player data and a kind whose found flag isn't set yet. The
    // modified mark below is set in every case.
    if (mBelongTo_Entity && mBelongTo_Entity->mPlayerData && itemDataIn && !itemDataIn->mCurrentGame_HasFoundOne)
        cGameChanger::item_SetHasFoundItem(itemDataIn, mBelongTo_Entity);
    mHasBeenModified_TreasureOnly = true;
}

void cInventory::notifyAdded(cItem* itemIn, bool autoSyncIn) {
    // Without autoSyncIn the achievements aren't told either, not just the windows.
    if (!autoSyncIn) return;
    guiSyncWithAll();
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_ItemAdd(this, itemIn);
}

cItem* cInventory::addNew(cItemData* itemDataIn, int64_t quantityIn) {
    cItem* it = findFreeItem();
    it->set(itemDataIn, quantityIn);
    return it;
}

cItem* cInventory::addItem(const cItem* itemIn, bool forceNewSlot, bool autoSyncAllPossibleGUINow) {
    if (!itemIn || !itemIn->mItemData) return nullptr;
    markFound(itemIn->mItemData);
    cItem* result = nullptr;
    // Merging needs a stacking kind, no forced slot and a source that isn't unique, since a merge
    // carries over the quantity and nothing else of the source. The source item itself is left
    // unchanged.
    if (itemIn->mItemData->mDoesStack && !forceNewSlot && !itemIn->isUnique()) {
        cItem* found = nullptr;
        if (hasItem(itemIn->mItemData, 1, found) && found) {
            found->mQuantity += itemIn->mQuantity;
            result = found;
        }
    }
    if (!result) {
        result = findFreeItem();
        result->set(itemIn, false);
    }
    notifyAdded(result, autoSyncAllPossibleGUINow);
    return result;
}

cItem* cInventory::addItem(cItemData* itemDataIn, int64_t quantityIn, bool forceNewSlot,
                           bool autoSyncAllPossibleGUINow) {
    if (!itemDataIn) return nullptr;
    markFound(itemDataIn);
    cItem* result = nullptr;
    if (itemDataIn->mDoesStack && !forceNewSlot) {
        result = findFirstItemWithItemData(itemDataIn);
        if (result) result->mQuantity += quantityIn;
    }
    if (!result) {
        // A stacking kind gets one entry with the full quantity. For a kind that doesn't stack, a
        // quantity of 3 makes three entries of 1; the last one is returned, and it is the one
        // passed to notifyAdded.
        if (quantityIn < 2 || itemDataIn->mDoesStack) {
            result = addNew(itemDataIn, quantityIn);
        } else {
            for (int64_t i = 0; i < quantityIn; i++)
                result = addNew(itemDataIn, 1);
        }
    }
    notifyAdded(result, autoSyncAllPossibleGUINow);
    return result;
}

cItem* cInventory::addItem_AtSpecificSlot(cItemData* itemDataIn, int64_t quantityIn, int specificSlotIndexIn,
                                          bool autoSyncAllPossibleGUINow) {
    if (!itemDataIn) return nullptr;
    markFound(itemDataIn);
    // Added silently, so that windows and achievements see the item after its slot position is
    // set.
    cItem* result = addItem(itemDataIn, quantityIn, true, false);
    if (result) result->mInventory_SlotPosition = specificSlotIndexIn;
    notifyAdded(result, autoSyncAllPossibleGUINow);
    return result;
}

cItem* cInventory::addItem_AtSpecificSlot(const cItem* itemIn, int specificSlotIndexIn,
                                          bool autoSyncAllPossibleGUINow) {
    if (!itemIn || !itemIn->mItemData) return nullptr;
    markFound(itemIn->mItemData);
    cItem* result = addItem(itemIn, true, false);
    if (result) result->mInventory_SlotPosition = specificSlotIndexIn;
    notifyAdded(result, autoSyncAllPossibleGUINow);
    return result;
}

cItem* cInventory::addItem_AsMapItem(cItemData* itemDataIn, int64_t quantityIn, const cMapPosition& mapPositionIn,
                                     const cMapPosition* targetMapPositionIn, cEntity* homeToEntityIn) {
    mHasBeenModified_TreasureOnly = true;
    cItem* result = nullptr;
    // Three of a stacking kind become one map entry of 3; three of another kind become three
    // entries of 1, each placed separately.
    const int64_t entries = (quantityIn < 2 || (itemDataIn && itemDataIn->mDoesStack)) ? 1 : quantityIn;
    for (int64_t i = 0; i < entries; i++) {
        result = findFreeItem_AsMap();
        result->set(itemDataIn, entries == 1 ? quantityIn : 1);
        // The age has to be reset here: an entry taken over from the oldest item would otherwise
        // soon expire or be the first to give way again.
        result->setInitialMapPositionAndResetAge(mapPositionIn, targetMapPositionIn, homeToEntityIn);
    }
    return result;
}

cItem* cInventory::addItem_AsMapItem(const cItem* itemIn, const cMapPosition& mapPositionIn) {
    cItem* result = findFreeItem_AsMap();
    result->set(itemIn, false);
    result->setInitialMapPositionAndResetAge(mapPositionIn, nullptr, nullptr);
    return result;
}

bool cInventory::removeQuantity(cItem* itemIn, int64_t quantityIn, bool autoSyncAllPossibleGUINow,
                                bool excludeEquipped) {
    if (!itemIn) return false;
    mHasBeenModified_TreasureOnly = true;
    // Taking 8 from an entry of 5 empties it and passes the remaining 3 to the overload below,
    // which searches other entries of the kind. An exact match passes 0, which that overload
    // answers with true. A protected equipped entry is left alone and the full quantity is sought
    // elsewhere.
    if (!(excludeEquipped && itemIn->isEquipped())) {
        if (quantityIn < itemIn->mQuantity) {
            itemIn->mQuantity -= quantityIn;
            if (autoSyncAllPossibleGUINow) guiSyncWithAll();
            return true;
        }
        // Sent while the entry is still active and has its quantity. mItemData is read again after
        // setActive(false), so deactivating must leave it in place.
        cGameChanger::item_NotifyAboutToBeRemoved(this, itemIn);
        quantityIn -= itemIn->mQuantity;
        itemIn->mQuantity = 0;
        itemIn->setActive(false);
    }
    return removeQuantity(itemIn->mItemData, quantityIn, autoSyncAllPossibleGUINow, excludeEquipped);
}

bool cInventory::removeQuantity(const cItemData* itemDataIn, int64_t quantityIn, bool autoSyncAllPossibleGUINow,
                                bool excludeEquipped) {
    if (!itemDataIn) return false;
    mHasBeenModified_TreasureOnly = true;
    int64_t remaining = quantityIn;
    // Zero or less counts as done at once. Taking 4 from stacks of 2 and 5 removes the first and
    // leaves 3 in the second. If the entries run out, the answer is false and what was taken stays
    // taken; a caller that needs all or nothing must check the quantity beforehand.
    bool complete = remaining <= 0;
    for (int i = 0; i < mTotalInArray && !complete; i++) {
        cItem* it = mItem[static_cast<size_t>(i)].get();
        if (!it->mPooled_IsActive || it->mItemData != itemDataIn) continue;
        if (excludeEquipped && it->isEquipped()) continue;
        if (it->mQuantity < remaining) {
            cGameChanger::item_NotifyAboutToBeRemoved(this, it);
            remaining -= it->mQuantity;
            it->setActive(false);
            continue;
        }
        it->mQuantity -= remaining;
        if (it->mQuantity <= 0) {
            cGameChanger::item_NotifyAboutToBeRemoved(this, it);
            it->setActive(false);
        }
        complete = true;
    }
    if (autoSyncAllPossibleGUINow) guiSyncWithAll();
    return complete;
}

void cInventory::copyInv_AsFastAsPossible_FromGameLoadDefault(const cInventory& copy) {
    // Compares entry by entry and stops at the first difference. Unequal counts skip the loop,
    // which keeps the index within both arrays.
    bool same = mTotalInArray == copy.mTotalInArray;
    for (int i = 0; same && i < mTotalInArray; i++)
        same = mItem[static_cast<size_t>(i)]->isSameAs_ReturnFalseIfAnyUniqueBuffDetected(
            copy.mItem[static_cast<size_t>(i)].get());
    // With equal contents the existing items stay as they are and just their positions are brought
    // over.
    if (same) {
        for (int i = 0; i < mTotalInArray; i++)
            mItem[static_cast<size_t>(i)]->mInventory_SlotPosition =
                copy.mItem[static_cast<size_t>(i)]->mInventory_SlotPosition;
        return;
    }
    resetToEmpty_ForLoading();
    if (static_cast<int>(mItem.capacity()) <= copy.mTotalInArray) array_EnsureHasSize(copy.mTotalInArray + 5);
    for (int i = 0; i < copy.mTotalInArray; i++) {
        const cItem* src = copy.mItem[static_cast<size_t>(i)].get();
        // The count was set to 0 above, so each call brings entry i into play and resets it before
        // it is filled.
        cItem* it = getItemIndex_CreateIfNull(i);
        it->set(src, true);
        it->mInventory_SlotPosition = src->mInventory_SlotPosition;
        it->setActive(true);
    }
}

void cInventory::update_AsMapInventory(float secondsIn) {
    for (int i = 0; i < mTotalInArray; i++) {
        cItem& item = *mItem[static_cast<size_t>(i)];
        if (!item.mPooled_IsActive) continue;
        // An item without a linked map item ages at full speed and is removed at the limit. A
        // linked one ages at a tenth, so 10 seconds count as 1, stops ageing at the limit and
        // isn't removed here. Its age still counts when findFreeItem_AsMap looks for the oldest.
        if (!item.mLinkedMapItem) {
            item.mMapTimeSinceCreated += secondsIn;
            if (item.mMapTimeSinceCreated >= ITEM_MAP_TIMETILLEXPIRE) cGameChanger::itemMap_RemoveItem(&item);
        } else if (item.mMapTimeSinceCreated < ITEM_MAP_TIMETILLEXPIRE) {
            item.mMapTimeSinceCreated += secondsIn * 0.1f;
        }
    }
}

// Refreshes every active player that has a window and controls an entity, whichever inventory
// changed. For a batch of changes, pass false for the sync argument and call this once at the end.
void cInventory::guiSyncWithAll() {
    for (int i = 0; i < cPlayer::mStaticContainer_TotalPlayers; i++) {
        cPlayer* p = cPlayer::mStaticContainer_Array[static_cast<size_t>(i)];
        if (p && p->mIsActive_ && p->mPlayerWindow && p->mCurrentlyControllingEntity)
            p->mPlayerWindow->sync_SyncAllPlayerWindows_JustThoseRelatedToItems();
    }
}
