/*
 * Holds the item chosen for each ingredient slot.
 */
#pragma once

#include "ui/cWindow.h"
#include <cstdint>
#include <vector>

class cItemData;

// The crafting window's ingredient slots.
class cWindow_Crafting_ItemDataSlots : public cWindow {
public:
    inline static cWindow_Crafting_ItemDataSlots* mSpecificClassInstance = nullptr;
    // Kept apart from the vector's size, so recipe matching loops to the smaller of the two.
    int mCurrentTotalSlots = 0;
    std::vector<cItemData*> mItemDataSlot;
    std::vector<int64_t> mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly;
    cWindow_Crafting_ItemDataSlots();
    ~cWindow_Crafting_ItemDataSlots() override;
};
