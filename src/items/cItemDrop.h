#pragma once

#include <cstdint>

class cItemData;

// One entry of a body's or map object's drop list.
class cItemDrop {
public:
    cItemData* mItemData = nullptr;
    float mProbability = 1.0f;
    int64_t mQuantityMin = 1;
    int64_t mQuantityMax = 1;
    // Shown in the hunting journal once found.
    bool mHuntingJournal_HasBeenFound = false;

    void resetToEmpty_ForNewGame() { mHuntingJournal_HasBeenFound = false; }
};
