#include "items/trade/DBTreasure.h"

DBTreasure::~DBTreasure() {
    if (mInstance == this) mInstance = nullptr;
}

cTreasureData* DBTreasure::cr() {
    auto row = std::make_unique<cTreasureData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cTreasureData* DBTreasure::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBTreasure::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBTreasure::resetToEmpty_ForNewGame() {
    for (auto& t : mData) {
        if (!t) continue;
        t->mHasBeenClaimed = false;
        t->mReward_Inventory_CurrentGame_FromLoadedGame = false;
        if (t->mReward_Inventory_CurrentGame) t->mReward_Inventory_CurrentGame->resetToEmpty_ForLoading();
    }
}
void DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent() {
    for (auto& t : mData) {
        if (!t || !t->mReward_Inventory_Default || t->mReward_Inventory_CurrentGame_FromLoadedGame) continue;
        if (!t->mReward_Inventory_CurrentGame)
            t->mReward_Inventory_CurrentGame = std::make_unique<cInventory>(nullptr, false, 10);
        t->mReward_Inventory_CurrentGame->copyInv_AsFastAsPossible_FromGameLoadDefault(*t->mReward_Inventory_Default);
    }
}
