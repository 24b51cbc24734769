#include "story/DBAchievement.h"

DBAchievement::~DBAchievement() {
    if (mInstance == this) mInstance = nullptr;
}

cAchievementData* DBAchievement::cr() {
    auto row = std::make_unique<cAchievementData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cAchievementData* DBAchievement::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBAchievement::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBAchievement::resetToEmpty_ForNewGame() {
    for (auto& a : mData) {
        if (!a) continue;
        a->mProgress = 0;
        a->mIsComplete = false;
    }
}
void DBAchievement::processAchievement(cAchievementData* a, bool) {
    if (!a || a->mIsComplete) return;
    a->mProgress++;
}
