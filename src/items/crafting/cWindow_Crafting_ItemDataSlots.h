#pragma once

#include <cstdint>
#include <vector>

class cItemData;

// What the crafting window's slots hold: an item kind per slot (never an instance), the quantity
// each slot counts toward points and the craftable maximum, and the quantity a craft takes. The
// three arrays have the window's slot count and are indexed by slot.
class cWindow_Crafting_ItemDataSlots {
public:
    // Slots in use at the current station.
    int mCurrentTotalSlots = 0;
    std::vector<cItemData*> mItemDataSlot;
    std::vector<int64_t> mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly;
    std::vector<int64_t> mJustBeforeCraft_BakedQuantitiesToUseForCrafting;

    void createArrays(int maxSizeIn);
    // Every slot empty and every counting quantity 0; the baked quantities stay.
    void resetAll();
    // The first slot in use holding the kind, else -1.
    int getSlotIndexFromItemData(const cItemData* itemDataIn) const;
    int getNextEmptySlotIndex() const;
};
