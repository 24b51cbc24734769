#pragma once

#include <vector>

class cItemData;

// The rows one special drop may be chosen from, in the order they joined (ascending level within a family).
class cRandomSpecialItemDrop_ItemDataGroup {
public:
    std::vector<cItemData*> mItemData;
    int mTotal = 0;

    explicit cRandomSpecialItemDrop_ItemDataGroup(int arraySizeIn) {
        mItemData.resize(static_cast<size_t>(arraySizeIn < 0 ? 0 : arraySizeIn), nullptr);
    }

    void addItem(cItemData* itemIn) {
        if (mTotal >= static_cast<int>(mItemData.size())) mItemData.resize(mItemData.size() + 10, nullptr);
        mItemData[static_cast<size_t>(mTotal++)] = itemIn;
    }
};
