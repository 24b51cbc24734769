/*
 * Sizes, clears and searches the crafting window's per-slot arrays, in which a null kind marks an
 * empty slot.
 */
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"

#include <algorithm>

void cWindow_Crafting_ItemDataSlots::createArrays(int maxSizeIn) {
    // A negative size counts as 0, since the cast to size_t would turn it into a huge one.
    const size_t n = static_cast<size_t>(std::max(maxSizeIn, 0));
    mItemDataSlot.assign(n, nullptr);
    mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly.assign(n, 0);
    mJustBeforeCraft_BakedQuantitiesToUseForCrafting.assign(n, 0);
}

void cWindow_Crafting_ItemDataSlots::resetAll() {
    std::fill(mItemDataSlot.begin(), mItemDataSlot.end(), nullptr);
    std::fill(mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly.begin(),
              mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly.end(), 0);
}

int cWindow_Crafting_ItemDataSlots::getSlotIndexFromItemData(const cItemData* itemDataIn) const {
    const int n = std::min(mCurrentTotalSlots, static_cast<int>(mItemDataSlot.size()));
    for (int i = 0; i < n; i++)
        if (mItemDataSlot[static_cast<size_t>(i)] == itemDataIn) return i;
    return -1;
}

int cWindow_Crafting_ItemDataSlots::getNextEmptySlotIndex() const {
    // Null matches an empty slot; with 4 of 6 entries in use and all 4 filled, this gives -1.
    return getSlotIndexFromItemData(nullptr);
}
