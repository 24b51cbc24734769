#include "minigames/fishing/DBFishingArea.h"

#include <algorithm>

#include "items/cItemData.h"

int cFishingAreaData::getNumberOfTypeOfFishCaughtHere() const {
    return static_cast<int>(std::count_if(mFishItemDataArray.begin(), mFishItemDataArray.end(), [](cItemData* f) {
        return f && f->mFishingData && f->mFishingData->hasCaughtOne();
    }));
}

DBFishingArea::~DBFishingArea() {
    if (mInstance == this) mInstance = nullptr;
}

cFishingAreaData* DBFishingArea::cr() {
    auto row = std::make_unique<cFishingAreaData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cFishingAreaData* DBFishingArea::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBFishingArea::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mDefault_Data = nullptr;
}
