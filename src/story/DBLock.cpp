#include "story/DBLock.h"

DBLock::~DBLock() {
    if (mInstance == this) mInstance = nullptr;
}

cLock* DBLock::cr() {
    auto row = std::make_unique<cLock>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cLock* DBLock::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBLock::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBLock::resetToEmpty_ForNewGame() {
    for (auto& l : mData)
        if (l) l->mIsLocked = true;
}
