#include "world/DBMapObject.h"

#include "core/cUniquePrefabData.h"

void DBMapObject::setArraySize(int sizeIn, std::string_view defaultPrefabIn) {
    if (mArraySize > 0) return;
    mArraySize = sizeIn > 0 ? sizeIn : 0;
    mData.reserve(static_cast<size_t>(mArraySize));
    mDefaultPrefabName = std::string(defaultPrefabIn);
}

cMapObjectData*
DBMapObject::cr(cMapObjectData*& refIn, int baseTypeIn, std::string_view spriteNameIn, std::string_view uniquePrefabIn,
                bool isInteractiveIn, bool hasFlagInfo, bool isFloorObject, float zOffsetIn, int visibleBlockTypeIn,
                float thpIn, float miscDirectionIn, float combat_AttackMultIn, std::string_view uniquePrefabSkinNameIn,
                std::string_view userVisibleName, float placementOffsetWhenLoadX, float placementOffsetWhenLoadY,
                float customInteractionOffsetX, float customInteractionOffsetY, int subTypeIn, uint8_t flipTypeIn) {
    mData.push_back(std::make_unique<cMapObjectData>());
    cMapObjectData* d = mData.back().get();
    refIn = d;

    d->mUniquePrefabName = uniquePrefabIn.empty() ? mDefaultPrefabName : std::string(uniquePrefabIn);
    d->mUniquePrefabData = uniquePrefab_GetOrCreate(d->mUniquePrefabName);
    d->mIndexInContainer = mTotal;
    d->mBaseType = baseTypeIn;
    d->mIsInteractive = isInteractiveIn;
    d->mContainsFlagInfo = hasFlagInfo;
    d->mIsFloorItem = isFloorObject;
    d->mVisibleBlockType = visibleBlockTypeIn;
    d->mStatTHP = thpIn;
    d->mMiscDirection = miscDirectionIn;
    d->mCombat_AttackMult = combat_AttackMultIn;
    d->mName = std::string(userVisibleName);
    d->m2DRPG_OffsetZ = zOffsetIn;
    d->m2DRPG_PlacementWhenLoadOffsetX = placementOffsetWhenLoadX;
    d->m2DRPG_PlacementWhenLoadOffsetY = placementOffsetWhenLoadY;
    d->mCustomInteractionOffsetX = customInteractionOffsetX;
    d->mCustomInteractionOffsetY = customInteractionOffsetY;
    d->mSubType = subTypeIn;
    d->mFlipType = flipTypeIn;
    d->mSpriteFileName = std::string(spriteNameIn);
    d->mSpineSkinName = std::string(uniquePrefabSkinNameIn);
    ++mTotal;
    return d;
}

cMapObjectData* DBMapObject::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cMapObjectData* DBMapObject::getFromName(std::string_view nameIn) {
    for (int i = 0; i < mTotal; ++i) {
        if (mData[static_cast<size_t>(i)] && mData[static_cast<size_t>(i)]->mName == nameIn)
            return mData[static_cast<size_t>(i)].get();
    }
    return nullptr;
}

void DBMapObject::resetAllForTest() {
    mData.clear();
    mArraySize = 0;
    mTotal = 0;
    mDefaultFastTravel = mDefaultPortalPersonal = mDefaultPOIInvisibleDiscovery = nullptr;
    mBaseTypesRequireUpdate.fill(false);
    mUniquePrefabData.clear();
    mOwnedPrefabData.clear();
    mUniquePrefabData_Total = 0;
}

cUniquePrefabData* DBMapObject::uniquePrefab_GetOrCreate(std::string_view prefabNameIn) {
    for (int i = 0; i < mUniquePrefabData_Total; ++i)
        if (mUniquePrefabData[static_cast<size_t>(i)]->mPrefab == prefabNameIn)
            return mUniquePrefabData[static_cast<size_t>(i)];
    mOwnedPrefabData.push_back(std::make_unique<cUniquePrefabData>(mUniquePrefabData_Total));
    cUniquePrefabData* u = mOwnedPrefabData.back().get();
    u->mPrefab = std::string(prefabNameIn);
    u->init_AsMapObject(UNIQUEPREFAB_INITIALPOOLSIZE);
    mUniquePrefabData.push_back(u);
    ++mUniquePrefabData_Total;
    return u;
}
