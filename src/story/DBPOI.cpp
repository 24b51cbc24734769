#include "story/DBPOI.h"

DBPOI::~DBPOI() {
    if (mInstance == this) mInstance = nullptr;
}

cPOIData* DBPOI::cr() {
    auto row = std::make_unique<cPOIData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cPOIData* DBPOI::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBPOI::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCurrentlyInsideRegion = nullptr;
    mData_CanBeDiscoveredByBoundaryList.clear();
    mTotal_CanBeDiscoveredByBoundaryList = 0;
    mData_SORTED_BY_Y_VALUE.clear();
    mTotal_YSorted = 0;
    mDiscovery_RequestedLowPriority = false;
    mRegionDarkness = 0.0f;
}

void DBPOI::resetToEmpty_ForNewGame() {
    mRegionDarkness = 0.0f;
    for (auto& p : mData)
        if (p) p->resetForNewGame();
}
cPOIData* DBPOI::findNearest(const cMapPosition& posIn, float maxSquaredDistanceIn) {
    cPOIData* best = nullptr;
    float bestSq = maxSquaredDistanceIn;
    for (auto& p : mData) {
        if (!p || p->mMapPosition_NonDiscovery.mMapIndex != posIn.mMapIndex) continue;
        float dx = p->mMapPosition_NonDiscovery.mX - posIn.mX;
        float dy = p->mMapPosition_NonDiscovery.mY - posIn.mY;
        float sq = dx * dx + dy * dy;
        if (sq <= bestSq) {
            best = p.get();
            bestSq = sq;
        }
    }
    return best;
}

cPOIData* DBPOI::getFromName(const std::string& nameIn) {
    for (int i = 0; i < mTotal && i < static_cast<int>(mData.size()); i++)
        if (mData[static_cast<size_t>(i)] && mData[static_cast<size_t>(i)]->mName == nameIn)
            return mData[static_cast<size_t>(i)].get();
    return nullptr;
}
