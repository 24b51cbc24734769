#include "combat/DBStatus.h"

DBStatus::~DBStatus() {
    if (mInstance == this) mInstance = nullptr;
}

cStatusData* DBStatus::cr() {
    auto row = std::make_unique<cStatusData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cStatusData* DBStatus::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBStatus::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
