#include "items/DBItem.h"

#include "core/cUtil.h"
#include "items/cInventory.h"
#include "story/cLock.h"

DBItem::~DBItem() {
    if (mInstance == this) mInstance = nullptr;
}

cItemData* DBItem::cr() {
    auto row = std::make_unique<cItemData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cItemData* DBItem::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBItem::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCurrencyItemData = nullptr;
    mDefaultItemDragonWing = nullptr;
    mDefaultItemCrystalBean = nullptr;
    mDefaultCombatProjectile_MapObject = nullptr;
    mItemArray_RecoveryItems_Potions.clear();
    mItemArray_RecoveryItems_Food.clear();
    mItemArray_RecoveryItems_Food_Extra.clear();
    mSoulBound_ArrayForPlayers.clear();
    mSoulBound_ArrayForPlayers_TotalCount = 0;
}

void DBItem::resetToEmpty_ForNewGame() {
    for (auto& d : mData)
        if (d && d->mLock) d->mLock->mIsLocked = true;
}
cItemData* DBItem::getRandomItem_CheckInv_Max10Attempts(cInventory* inv, const std::vector<cItemData*>& a) {
    if (!inv || a.empty()) return nullptr;
    for (int attempt = 0; attempt < 10; attempt++) {
        cItemData* d = a[cUtil::randomInt(0, static_cast<int>(a.size()))];
        if (d && inv->hasItem(d, 1)) return d;
    }
    return nullptr;
}

std::string DBItem::getNameSafe(int indexIn) {
    const cItemData* row = getSafe(indexIn);
    return row ? row->getName() : std::string("NULL ITEM");
}
