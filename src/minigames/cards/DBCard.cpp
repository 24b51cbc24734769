#include "minigames/cards/DBCard.h"

DBCard::~DBCard() {
    if (mInstance == this) mInstance = nullptr;
}

cCardData* DBCard::cr() {
    auto row = std::make_unique<cCardData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cCardData* DBCard::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBCard::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCardInventory_GenericLevelGroups_NoShinies.clear();
}
