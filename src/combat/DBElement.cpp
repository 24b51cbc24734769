#include "combat/DBElement.h"

DBElement::~DBElement() {
    if (mInstance == this) mInstance = nullptr;
}

cElementData* DBElement::cr() {
    auto row = std::make_unique<cElementData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cElementData* DBElement::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBElement::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
