#pragma once

#include <cstdint>

class cItemData;

// One entry of a body's or map object's drop list.
class cItemDrop {
public:
    cItemData* mItemData = nullptr;
    // Probability 0 to 1 before the caller's multiplier.
    float mChance = 1.0f;
    int mQuantityMin = 1;
    // Exclusive upper bound.
    int mQuantityMax = 1;
    // Shown in the hunting journal once found.
    bool mHuntingJournal_HasBeenFound = false;

    cItemDrop() = default;
    // The maximum comes before the minimum.
    cItemDrop(cItemData* itemDataIn, float chanceIn, int maxIn, int minIn)
        : mItemData(itemDataIn), mChance(chanceIn), mQuantityMin(minIn), mQuantityMax(maxIn) {}

    // A drop with no range to draw from (its minimum not below its maximum) gives 1 and draws nothing.
    int64_t getRandomQuantity() const;
    void resetToEmpty_ForNewGame() { mHuntingJournal_HasBeenFound = false; }
};
