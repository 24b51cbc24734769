#pragma once

#include <memory>
#include <vector>

#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "platform/Math.h"

class cEntity;
class cEntityData;
class cMapObject;
class cSpineHelper_ManualSkin_EfficientSlot;

// The projectile (attack) table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBProjectile {
public:
    inline static DBProjectile* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cProjectileData>> mData;
    inline static int mTotal = 0;
    inline static cProjectileData* mDefaultProjectileData_EnemyLeap = nullptr;
    inline static cProjectileData* mDefaultProjectileData_EnemyMelee = nullptr;
    inline static cProjectileData* mDefaultProjectileData_MapObject = nullptr;

    DBProjectile() = default;
    virtual ~DBProjectile();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cProjectileData* cr();
    // The row at an index, or none for a negative or too large index.
    static cProjectileData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
