#include "combat/DBFaction.h"

DBFaction::~DBFaction() {
    if (mInstance == this) mInstance = nullptr;
}

cFactionData* DBFaction::cr() {
    auto row = std::make_unique<cFactionData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cFactionData* DBFaction::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBFaction::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mFactionData_Player = nullptr;
}

void DBFaction::resetToEmpty_ForNewGame() {
    for (auto& f : mData)
        if (f) f->mRelationshipWithOtherFaction_Current = f->mRelationshipWithOtherFaction_Default;
}
