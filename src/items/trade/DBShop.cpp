/*
 * Keeps the shop rows in static storage that outlives the table object; cr fills them in index
 * order, and mTotal marks the next free slot.
 */
#include "items/trade/DBShop.h"

#include "core/cUtil.h"

DBShop::~DBShop() {
    if (mInstance == this) mInstance = nullptr;
}

void DBShop::setArraySize(int sizeIn) {
    if (!mData.empty()) return;
    mData.resize(static_cast<size_t>(sizeIn > 0 ? sizeIn : 0));
}

cShopData* DBShop::cr(cShopData*& currShop, int arraySizeIn) {
    // A table sized too small grows rather than writing past its end.
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log("Warning: the shop table was sized for " + std::to_string(mData.size()) + " rows; it grows");
        mData.resize(static_cast<size_t>(mTotal + 1));
    }
    auto row = std::make_unique<cShopData>(arraySizeIn);
    row->mIndexInDatabase = mTotal;
    // Taken before the move empties row; the pointer stays valid when mData grows, since each row
    // has its own heap allocation.
    currShop = row.get();
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    mTotal++;
    return currShop;
}

cShopData* DBShop::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

// Also lets setArraySize work again, as it ignores a filled table.
void DBShop::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBShop::resetToEmpty_ForNewGame() {}
