#pragma once

#include <cstdint>
#include <string>

#include "core/cTextCol.h"

class cItemData;

// A pending reward record (an item with a quantity, experience, coins), given when the player claims it.
class cReward {
public:
    cItemData* mItemData = nullptr;
    int64_t mQuantity = 0;
    float mExperience = 0.0f;
    int mAbilityCoins = 0;
    bool mHasBeenRewarded = false;

    // The reward's name in the reward colour.
    // LATER(items): the reward rows name themselves; until then the name is empty.
    std::string getName() const { return cTextCol::reward(""); }
};
