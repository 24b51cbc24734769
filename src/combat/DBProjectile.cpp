/*
 * Registers projectile rows and the templates they draw on, both in stores whose size is fixed on
 * first use. setArraySize comes first and puts the default template at entry 0. From then on cr
 * resolves each row's template by name, sharing one entry between rows that name the same one, and
 * falls back to entry 0. Rows hold plain pointers to template entries, so both stores are dropped
 * together.
 */
#include "combat/DBProjectile.h"

#include "combat/cCombat_WeaponHitData.h"
#include "combat/cProjectileTemplates.h"
#include "core/cUtil.h"

#include <algorithm>

DBProjectile::~DBProjectile() {
    if (mInstance == this) mInstance = nullptr;
}

void DBProjectile::setArraySize(int sizeIn, int unqiuePrefabDataSizeIn, const std::string& defaultPrefabIn) {
    // The two stores are guarded separately, so a repeated call can still size one that is empty.
    // Negative sizes count as 0.
    if (mData.empty()) mData.resize(static_cast<size_t>(std::max(0, sizeIn)));
    if (mUniquePrefabData.empty()) {
        mUniquePrefabData.resize(static_cast<size_t>(std::max(0, unqiuePrefabDataSizeIn)));
        // Runs after the resize, since an empty store would refuse the template. Being the first
        // registration it lands at index 0, which cr relies on for its fallback. With a template
        // capacity of 0 it is refused with a log line, and rows are then left without a template.
        uniquePrefab_ResolveFromPrefab(defaultPrefabIn, UNIQUEPREFAB_DEFAULT_POOLSIZE);
    }
}

cUniquePrefabData* DBProjectile::uniquePrefab_ResolveFromPrefab(const std::string& prefabIn, int arraySizeInIfNew) {
    // A linear search by exact name over the filled entries only; the slots after them are still
    // null and must not be dereferenced. A match ignores arraySizeInIfNew, so the first request
    // fixes the pool size: a row naming the default template passes 10 but gets the entry made
    // with 60.
    for (int i = 0; i < mUniquePrefabData_Total; ++i)
        if (mUniquePrefabData[static_cast<size_t>(i)]->mPrefab == prefabIn)
            return mUniquePrefabData[static_cast<size_t>(i)].get();
    if (mUniquePrefabData_Total >= static_cast<int>(mUniquePrefabData.size())) {
        cUtil::log("DBProjectile: no room for the projectile template " + prefabIn + " (capacity " +
                   std::to_string(mUniquePrefabData.size()) + ")");
        return nullptr;
    }
    auto entry = std::make_unique<cUniquePrefabData>(mUniquePrefabData_Total);
    entry->mPrefab = prefabIn;
    entry->init_AsProjectile(arraySizeInIfNew);
    entry->mIsSpineBased = cProjectileTemplates::carriesSkeleton(prefabIn);
    // Taken before the move, which leaves entry null. The object itself stays where it is, so the
    // pointer remains good while the store owns it.
    cUniquePrefabData* raw = entry.get();
    mUniquePrefabData[static_cast<size_t>(mUniquePrefabData_Total)] = std::move(entry);
    ++mUniquePrefabData_Total;
    return raw;
}

cProjectileData* DBProjectile::cr(cProjectileData*& refIn, const std::string& uniquePrefabIn, int baseTypeIn,
                                  bool isRangedAttack, float probabilityIn, bool destroyOnEnemyHit,
                                  bool destroyOnMapObjectHit, bool destroyOnTerrainHit, float lifespanIn,
                                  float speedIn_0IfStatic, float scaleIn, float scalingOverTimeIn_0IfNone,
                                  float rotationOverTimeIn_0IfNone, float projectForwardsOnCreation_ByAmount,
                                  bool parentToSourceEntity, float reenableCollisionEveryMS, bool homingEnabled,
                                  bool homingFollowDirection, bool homingAllowHitOtherEntites,
                                  bool useDefaultSpriteIfNoneSpecified, bool setRotationToDirection,
                                  const std::string& linkedEntityAnimationName,
                                  std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
                                  std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects) {
    // Cleared before the capacity check, so a refused row leaves the caller with null instead of
    // an earlier pointer.
    refIn = nullptr;
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log("DBProjectile: no room for projectile row " + std::to_string(mTotal) + " (capacity " +
                   std::to_string(mData.size()) + ")");
        return nullptr;
    }
    auto row = std::make_unique<cProjectileData>();
    row->mIndexInContainer = mTotal;
    // An empty name takes entry 0. If no template is registered at all, the row gets none and no
    // registration is attempted. Any other name is looked up, or added with
    // mUniquePrefabData_DefaultSize places.
    row->mUniquePrefabData = uniquePrefabIn.empty() || mUniquePrefabData_Total == 0
                                 ? (mUniquePrefabData_Total > 0 ? mUniquePrefabData[0].get() : nullptr)
                                 : uniquePrefab_ResolveFromPrefab(uniquePrefabIn, mUniquePrefabData_DefaultSize);
    // A template past the capacity falls back to the default one rather than leaving the row without a pool.
    if (!row->mUniquePrefabData && mUniquePrefabData_Total > 0) row->mUniquePrefabData = mUniquePrefabData[0].get();
    row->mBase_Type = baseTypeIn;
    row->mBase_IsRangedAttack = isRangedAttack;
    row->mBase_Probability = probabilityIn;
    row->mDestroy_OnEnemyHit = destroyOnEnemyHit;
    row->mDestroy_OnMapObjectHit = destroyOnMapObjectHit;
    row->mDestroy_OnTerrainHit = destroyOnTerrainHit;
    row->mBehaviour_Lifespan = lifespanIn;
    row->mBehaviour_Velocity_0IfStatic = speedIn_0IfStatic;
    row->mBehaviour_Scale = scaleIn;
    row->mBehaviour_Scaling_OverTime_0IfNone = scalingOverTimeIn_0IfNone;
    row->mBehaviour_Rotation_OverTime_0IfNone = rotationOverTimeIn_0IfNone;
    row->mBehaviour_ProjectForwardsOnCreation_ByAmount = projectForwardsOnCreation_ByAmount;
    row->mBehaviour_ParentToSourceEntity = parentToSourceEntity;
    row->mBehaviour_ReEnableCollisionEveryMS = reenableCollisionEveryMS;
    row->mBehaviour_Homing_Enabled = homingEnabled;
    row->mBehaviour_Homing_FollowDirection = homingFollowDirection;
    row->mBehaviour_Homing_AllowHitOtherEntities = homingAllowHitOtherEntites;
    row->mAppearance_UseDefaultSpriteIfNoneSpecified = useDefaultSpriteIfNoneSpecified;
    row->mAppearance_SetRotationToDirection = setRotationToDirection;
    row->mAppearance_LinkedEntityAnimationName = linkedEntityAnimationName;
    row->mAppearance_Spine_ExtraAnimation = std::move(spine_ExtraAnimation);
    row->mProcess_Action_OnHitEntity = std::move(actionOnHitEntity);
    row->mProcess_CanProcessImportantMapObjects = processImportantMapObjects;
    cProjectileData* raw = row.get();
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    // Advanced only once the row is stored, so mTotal is both the number of filled slots and the
    // next id.
    ++mTotal;
    refIn = raw;
    return raw;
}

cProjectileData* DBProjectile::get(int indexIn) {
    return mData[static_cast<size_t>(indexIn)].get();
}

cProjectileData* DBProjectile::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBProjectile::resetAllForTest() {
    // Emptying the vectors is also what lets the next setArraySize allocate again, as it skips a
    // store that has slots. The default row pointers are cleared along with the rows they could
    // refer to.
    mData.clear();
    mTotal = 0;
    mDefaultProjectileData_EnemyLeap = nullptr;
    mDefaultProjectileData_EnemyMelee = nullptr;
    mDefaultProjectileData_MapObject = nullptr;
    mUniquePrefabData.clear();
    mUniquePrefabData_Total = 0;
    // Back to the initial value in the class, so a size changed during one run does not carry over
    // into the next.
    mUniquePrefabData_DefaultSize = 10;
}

void DBProjectile::resetToEmpty_ForNewGame() {}
