#include "items/cInventory.h"

#include <algorithm>

#include "items/cItemData.h"
#include "rules/cGameChanger.h"

cInventory::cInventory(cEntity* ownerIn, bool isBankIn, int sizeIn) : mOwner(ownerIn), mIsBank(isBankIn) {
    mItem.reserve(static_cast<size_t>(sizeIn > 0 ? sizeIn : 0));
}

cItem* cInventory::takeFreeSlot() {
    cItem* slot = nullptr;
    int index = 0;
    for (auto& it : mItem) {
        if (!it->mPooled_IsActive) {
            slot = it.get();
            break;
        }
        index++;
    }
    if (!slot) {
        mItem.push_back(std::make_unique<cItem>());
        slot = mItem.back().get();
        index = static_cast<int>(mItem.size()) - 1;
    }
    slot->resetToEmpty();
    slot->mPooled_IsActive = true;
    slot->mGridSlot = index;
    slot->mInventory_Linked = this;
    ++mTotalInArray;
    return slot;
}

cItem* cInventory::addItem(cItemData* itemDataIn, int64_t quantityIn, bool forceNewSlot, bool) {
    if (!itemDataIn || quantityIn <= 0) return nullptr;
    int64_t maxStack = std::max<int64_t>(itemDataIn->mMaxStack, 1);
    cItem* last = nullptr;
    if (!forceNewSlot) {
        for (auto& it : mItem) {
            if (quantityIn <= 0) break;
            if (!it->mPooled_IsActive || it->mItemData != itemDataIn || it->mQuantity >= maxStack) continue;
            int64_t add = std::min(quantityIn, maxStack - it->mQuantity);
            it->mQuantity += add;
            quantityIn -= add;
            last = it.get();
        }
    }
    while (quantityIn > 0) {
        cItem* it = takeFreeSlot();
        it->mItemData = itemDataIn;
        int64_t add = std::min(quantityIn, maxStack);
        it->mQuantity = add;
        quantityIn -= add;
        last = it;
    }
    return last;
}

cItem* cInventory::addExistingItem(cItem* itemIn) {
    if (!itemIn || !itemIn->mPooled_IsActive || !itemIn->mItemData) return nullptr;
    cItem* it = takeFreeSlot();
    it->mItemData = itemIn->mItemData;
    it->mQuantity = itemIn->mQuantity;
    it->mIsIdentified = itemIn->mIsIdentified;
    if (itemIn->mUnique_Buffs) it->mUnique_Buffs = std::make_unique<std::vector<cBuff>>(*itemIn->mUnique_Buffs);
    it->mMapPosition = itemIn->mMapPosition;
    it->mPlacedAsTrap = itemIn->mPlacedAsTrap;
    it->mPlacedAsTrap_SourceEntity = itemIn->mPlacedAsTrap_SourceEntity;
    it->mDroppedByPlayer_IgnorePlayerEntities = itemIn->mDroppedByPlayer_IgnorePlayerEntities;
    if (itemIn->mInventory_Linked) itemIn->mInventory_Linked->removeItem(itemIn);
    return it;
}

int64_t cInventory::getQuantity(const cItemData* itemDataIn) const {
    if (!itemDataIn) return 0;
    int64_t total = 0;
    for (const auto& it : mItem)
        if (it->mPooled_IsActive && it->mItemData == itemDataIn) total += it->mQuantity;
    return total;
}

bool cInventory::hasItem(const cItemData* dataIn, int64_t quantityIn) const {
    return dataIn != nullptr && getQuantity(dataIn) >= quantityIn;
}

bool cInventory::removeQuantity(const cItemData* itemDataIn, int64_t quantityIn, bool, bool spareEquippedItems) {
    if (!itemDataIn) return false;
    for (auto& it : mItem) {
        if (quantityIn <= 0) break;
        if (!it->mPooled_IsActive || it->mItemData != itemDataIn) continue;
        if (spareEquippedItems && it->mEquipSlot >= 0) continue;
        int64_t take = std::min(quantityIn, it->mQuantity);
        it->mQuantity -= take;
        quantityIn -= take;
        if (it->mQuantity <= 0) removeItem(it.get());
    }
    return true;
}

bool cInventory::removeItem(cItem* itemIn) {
    for (auto& it : mItem) {
        if (it.get() != itemIn) continue;
        if (it->mPooled_IsActive) --mTotalInArray;
        it->resetToEmpty();
        return true;
    }
    return false;
}

void cInventory::resetToEmpty_ForLoading() {
    for (auto& it : mItem)
        it->mPooled_IsActive = false;
    mTotalInArray = 0;
}

void cInventory::copyFrom(const cInventory& otherIn) {
    resetToEmpty_ForLoading();
    for (const auto& src : otherIn.mItem) {
        if (!src->mPooled_IsActive || !src->mItemData) continue;
        cItem* it = takeFreeSlot();
        it->mItemData = src->mItemData;
        it->mQuantity = src->mQuantity;
        it->mIsIdentified = src->mIsIdentified;
        if (src->mUnique_Buffs) it->mUnique_Buffs = std::make_unique<std::vector<cBuff>>(*src->mUnique_Buffs);
    }
}

int cInventory::countActive() const {
    int n = 0;
    for (auto& it : mItem)
        n += it->mPooled_IsActive ? 1 : 0;
    return n;
}

cItem* cInventory::addItem_AsDroppedOnGround(cItemData* dataIn, int64_t quantityIn, const cMapPosition& posIn,
                                             double clockNowIn) {
    cItem* slot = takeFreeSlot();
    slot->mItemData = dataIn;
    slot->mQuantity = quantityIn;
    slot->mMapPosition = posIn;
    slot->mMapTime_LastAgedAt = clockNowIn;
    return slot;
}

void cInventory::update_AsMapInventory(float secondsIn, double clockNowIn) {
    for (auto& it : mItem) {
        cItem& item = *it;
        if (!item.mPooled_IsActive) continue;
        float lain = static_cast<float>(clockNowIn - item.mMapTime_LastAgedAt);
        if (lain > secondsIn) lain = secondsIn;
        if (lain < 0.0f) lain = 0.0f;
        item.mMapTime_LastAgedAt = clockNowIn;
        if (!item.mLinkedMapItem) {
            item.mMapTimeSinceCreated += lain;
            if (item.mMapTimeSinceCreated >= ITEM_MAP_TIMETILLEXPIRE) cGameChanger::itemMap_RemoveItem(&item);
        } else if (item.mMapTimeSinceCreated < ITEM_MAP_TIMETILLEXPIRE) {
            item.mMapTimeSinceCreated += lain * 0.1f;
        }
    }
}
