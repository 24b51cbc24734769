#include "world/DBMap.h"

void DBMap::setArraySize(int n) {
    if (!mData.empty()) return;
    mData.assign(static_cast<size_t>(n > 0 ? n : 0), nullptr);
}

cMapData* DBMap::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)];
}

cMapData* DBMap::cr(int /*rowNumberIgnored*/, int32_t baseTypeIn, const cColor& lightingIn, int32_t cloudBehaviourIn,
                    bool weatherVisibleIn, cAudioClipGroup* musicIn, cDifficultySettings* difficultyIn) {
    auto owned = std::make_unique<cMapData>();
    cMapData* d = owned.get();
    mOwned.push_back(std::move(owned));
    if (mTotal >= static_cast<int32_t>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1, nullptr);
    mData[static_cast<size_t>(mTotal)] = d;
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

void DBMap::resetForTest() {
    mData.clear();
    mOwned.clear();
    mTotal = 0;
}
