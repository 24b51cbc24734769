/*
 * Holds the fishing areas in creation order and answers which area a bite belongs to and which
 * fish takes it. Rows are made by cr and owned by the static table; getFromPosition picks one and
 * resolveRandomFish draws from its list. The table belongs to the class, so destroying a
 * DBFishingArea object leaves the rows in place.
 */
#include "minigames/fishing/DBFishingArea.h"

#include <algorithm>
#include <cmath>

#include "core/cUtil.h"
#include "items/cItemData.h"

bool cFishingAreaData::containsPosition(const cMapPosition& p) const {
    return std::fabs(p.mX - mMapPosition.mX) <= mTileRangeHalfX && std::fabs(p.mY - mMapPosition.mY) <= mTileRangeHalfY;
}

bool cFishingAreaData::resolveRandomFish(float playerMaxRarityIn, cItemData*& fishOut) const {
    fishOut = nullptr;
    const int n = static_cast<int>(mFishItemDataArray.size());
    if (n == 0) return false;
    // A lone kind is taken without any rarity or chance test.
    if (n == 1) {
        fishOut = mFishItemDataArray[0];
        return fishOut != nullptr;
    }
    // A random start with wrap-around visits each entry once, so the front of the list is not
    // always tried first.
    const int start = cUtil::randomInt(0, n);
    cItemData* fallback = nullptr;
    float fallbackRarity = 0.0f;
    for (int k = 0; k < n; k++) {
        cItemData* fish = mFishItemDataArray[static_cast<size_t>((start + k) % n)];
        if (!fish) continue;
        const float r = fish->mFishingData ? fish->mFishingData->mFishing_RarirtyMult : 1.0f;
        // For a player maximum of 0.5, a rarity of 0.3 wins with chance 0.75 and one of 0.8 cannot
        // win. A kind without fishing data counts as 1.
        if (playerMaxRarityIn > r && cUtil::checkChance(1.05f - r)) {
            fishOut = fish;
            return true;
        }
        if (!fallback || r < fallbackRarity) {
            fallback = fish;
            fallbackRarity = r;
        }
    }
    fishOut = fallback;
    return fishOut != nullptr;
}

int cFishingAreaData::getNumberOfTypeOfFishCaughtHere() const {
    return static_cast<int>(std::count_if(mFishItemDataArray.begin(), mFishItemDataArray.end(), [](cItemData* f) {
        return f && f->mFishingData && f->mFishingData->hasCaughtOne();
    }));
}

DBFishingArea::~DBFishingArea() {
    if (mInstance == this) mInstance = nullptr;
}

void DBFishingArea::setArraySize(int sizeIn) {
    // A size of 0 or less leaves the capacity unset, so a later call can still set it.
    if (mArraySize > 0) return;
    mArraySize = std::max(0, sizeIn);
    mData.reserve(static_cast<size_t>(mArraySize));
}

cFishingAreaData* DBFishingArea::cr() {
    auto row = std::make_unique<cFishingAreaData>();
    row->mIndexInArray = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    // The address holds while the vector grows, as only the owning pointers move.
    return mData.back().get();
}

cFishingAreaData* DBFishingArea::cr(int mapIndexIn, float centreXIn, float centreYIn, float halfRangeXIn,
                                    float halfRangeYIn, cPOIData* nearbyPOIIn, std::vector<cItemData*> fishIn) {
    cFishingAreaData* a = cr();
    a->mMapPosition.set(centreXIn, centreYIn, mapIndexIn);
    a->mTileRangeHalfX = halfRangeXIn;
    a->mTileRangeHalfY = halfRangeYIn;
    a->mNearbyPOIData = nearbyPOIIn;
    a->mFishItemDataArray = std::move(fishIn);
    return a;
}

cFishingAreaData* DBFishingArea::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    // With capacity 3 and five rows made, index 3 gives none here, though get returns that row.
    if (mArraySize > 0 && indexIn >= mArraySize) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cFishingAreaData* DBFishingArea::getFromPosition(const cMapPosition& playerPositionIn,
                                                 const cMapPosition& lurePositionIn) {
    for (int i = static_cast<int>(mData.size()) - 1; i >= 0; i--) {
        cFishingAreaData* a = mData[static_cast<size_t>(i)].get();
        // Only the player's map index is compared; the lure's is not read.
        if (a->mMapPosition.mMapIndex != playerPositionIn.mMapIndex) continue;
        if (a->containsPosition(playerPositionIn) && a->containsPosition(lurePositionIn)) return a;
    }
    return mDefault_Data;
}

void DBFishingArea::resetAllForTest() {
    mData.clear();
    mData.shrink_to_fit();
    mTotal = 0;
    mArraySize = 0;
    // It may point at one of the rows just freed, so it has to go with them.
    mDefault_Data = nullptr;
}
