/*
 * Registers recipe rows under consecutive ids and restores their per-game state.
 */
#include "items/DBRecipe.h"

DBRecipe::~DBRecipe() {
    if (mInstance == this) mInstance = nullptr;
}

cRecipeData* DBRecipe::cr() {
    auto row = std::make_unique<cRecipeData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cRecipeData* DBRecipe::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBRecipe::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBRecipe::resetToEmpty_ForNewGame() {
    // Works on the rows in place, so ids and pointers stay valid; each recipe goes back to locked
    // with a created count of zero.
    for (auto& r : mData) {
        if (!r) continue;
        r->mNumberSuccessfullyCreated = 0;
        r->mIsLocked = true;
    }
}
