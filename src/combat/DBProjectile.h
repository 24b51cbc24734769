#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "core/cUniquePrefabData.h"
#include "platform/Math.h"

class cAction;
class cEntity;
class cEntityData;
class cMapObject;
class cSpineHelper_ManualSkin_EfficientSlot;
class cSpineHelper_TrackAnimContainer;

// The projectile (attack) table with its object templates and their projectile pools.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
// The capacities given to setArraySize are limits: a row or template past them is refused with one log line.
class DBProjectile {
public:
    static constexpr int BASETYPE_ITEMBASED = 1;
    static constexpr int BASETYPE_ITEMBASED_SPECIALPOWER = 2;
    static constexpr int BASETYPE_ENEMY_MELEE_INVISIBLE = 3;
    static constexpr int BASETYPE_ENEMY_RANGED_UNIQUEPREFAB = 4;
    static constexpr int BASETYPE_ENEMY_LEAP = 5;
    static constexpr int BASETYPE_PLAYER_RANGED_UNIQUEPREFAB = 6;
    static constexpr int BASETYPE_MINING = 7;
    static constexpr int BASETYPE_FISHING = 8;
    // The default template's pool starts larger: every melee swing comes from it.
    static constexpr int UNIQUEPREFAB_DEFAULT_POOLSIZE = 60;

    inline static DBProjectile* mInstance = nullptr;
    // Capacity places; filled up to mTotal.
    inline static std::vector<std::unique_ptr<cProjectileData>> mData;
    inline static int mTotal = 0;
    inline static cProjectileData* mDefaultProjectileData_EnemyLeap = nullptr;
    inline static cProjectileData* mDefaultProjectileData_EnemyMelee = nullptr;
    inline static cProjectileData* mDefaultProjectileData_MapObject = nullptr;
    // One entry per distinct template; entry 0 is the table's default template.
    inline static std::vector<std::unique_ptr<cUniquePrefabData>> mUniquePrefabData;
    inline static int mUniquePrefabData_Total = 0;
    inline static int mUniquePrefabData_DefaultSize = 10;

    DBProjectile() = default;
    virtual ~DBProjectile();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // Allocates the rows and the template entries once, and registers the default template as entry 0.
    static void setArraySize(int sizeIn, int unqiuePrefabDataSizeIn, const std::string& defaultPrefabIn);
    // The entry of that very template, else a new one with an empty pool of arraySizeInIfNew places; none past the
    // template capacity.
    static cUniquePrefabData* uniquePrefab_ResolveFromPrefab(const std::string& prefabIn, int arraySizeInIfNew);
    // A new row at the next id (none past the capacity), handed back through refIn too. An empty template uses the
    // default one.
    static cProjectileData*
    cr(cProjectileData*& refIn, const std::string& uniquePrefabIn, int baseTypeIn, bool isRangedAttack,
       float probabilityIn, bool destroyOnEnemyHit, bool destroyOnMapObjectHit, bool destroyOnTerrainHit,
       float lifespanIn, float speedIn_0IfStatic, float scaleIn, float scalingOverTimeIn_0IfNone,
       float rotationOverTimeIn_0IfNone, float projectForwardsOnCreation_ByAmount, bool parentToSourceEntity,
       float reenableCollisionEveryMS, bool homingEnabled, bool homingFollowDirection, bool homingAllowHitOtherEntites,
       bool useDefaultSpriteIfNoneSpecified, bool setRotationToDirection, const std::string& linkedEntityAnimationName,
       std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
       std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects);
    // No check: the id must be valid.
    static cProjectileData* get(int indexIn);
    // None at or beyond the capacity and for a place not yet filled.
    static cProjectileData* getSafe(int indexIn);
    // Drops every row, template and pool entry (a new run of the loading stages, tests).
    static void resetAllForTest();
};
