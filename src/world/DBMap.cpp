/*
 * Keeps the map rows in creation order and hands them out by index. cr numbers a row from mTotal,
 * which grows in step with mData, so a row's index is also its position there.
 */
#include "world/DBMap.h"

void DBMap::setArraySize(int n) {
    if (mArraySize > 0) return;
    mArraySize = n > 0 ? n : 0;
    // Reserving sets aside room without making rows, so getSafe still returns null until cr has
    // added one.
    mData.reserve(static_cast<size_t>(mArraySize));
}

cMapData* DBMap::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cMapData* DBMap::cr(int /*rowNumberIgnored*/, int32_t baseTypeIn, const cColor& lightingIn, int32_t cloudBehaviourIn,
                    bool weatherVisibleIn, cAudioClipGroup* musicIn, cDifficultySettings* difficultyIn) {
    mData.push_back(std::make_unique<cMapData>());
    cMapData* d = mData.back().get();
    d->mIndexInDatabase = mTotal;
    d->mBaseType = baseTypeIn;
    d->mLightingColor = lightingIn;
    d->mCloud_2DRPG_BehaviourType = cloudBehaviourIn;
    d->mWeatherVisible = weatherVisibleIn;
    d->mMapMusic = musicIn;
    d->mDifficultySettings = difficultyIn;
    ++mTotal;
    return d;
}

void DBMap::resetAllForTest() {
    mData.clear();
    mArraySize = 0;
    mTotal = 0;
}
