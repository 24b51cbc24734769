#include "items/trade/DBShop.h"

DBShop::~DBShop() {
    if (mInstance == this) mInstance = nullptr;
}

cShopData* DBShop::cr() {
    auto row = std::make_unique<cShopData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cShopData* DBShop::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBShop::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}

void DBShop::resetToEmpty_ForNewGame() {}
