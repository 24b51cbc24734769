#pragma once

#include <vector>

class cAbilityData;
class cItemData;

// A hotbar: slots bound to item kinds or abilities.
class cHotbar {
public:
    struct cSlot {
        cItemData* mItemData = nullptr;
        cAbilityData* mAbilityData = nullptr;
    };
    std::vector<cSlot> mSlot;

    explicit cHotbar(int slotsIn);
    void resetToEmpty_ForLoading();
};
