#include "combat/DBProjectile.h"

DBProjectile::~DBProjectile() {
    if (mInstance == this) mInstance = nullptr;
}

cProjectileData* DBProjectile::cr() {
    auto row = std::make_unique<cProjectileData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cProjectileData* DBProjectile::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

void DBProjectile::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mDefaultProjectileData_EnemyLeap = nullptr;
    mDefaultProjectileData_EnemyMelee = nullptr;
    mDefaultProjectileData_MapObject = nullptr;
}

void DBProjectile::resetToEmpty_ForNewGame() {}
