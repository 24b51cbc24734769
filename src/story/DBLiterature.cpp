#include "story/DBLiterature.h"

DBLiterature::~DBLiterature() {
    if (mInstance == this) mInstance = nullptr;
}

cLiteratureData* DBLiterature::cr() {
    auto row = std::make_unique<cLiteratureData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cLiteratureData* DBLiterature::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBLiterature::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
