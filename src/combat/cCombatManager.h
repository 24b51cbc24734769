#pragma once

#include "platform/Math.h"

class cEntity;
class cItemData;
class cMapObject;
class cMapPosition;
class cProjectile;
class cProjectileData;

// Starts weapon attacks and settles what a projectile's contact with an entity does. A player attack has two halves:
// the request spends ammunition, picks the attack row, snapshots the weapon's hit data and starts the attack clip;
// the clip's hit event makes the projectile (for a melee weapon an invisible hit box) that carries the snapshot.
class cCombatManager {
public:
    cCombatManager() = delete;
    static bool combat_PlayerRequestShoot(cEntity* e, pf::Vec2 directionIn);
    static bool combat_PlayerRequestShoot_FromAI(cEntity* e, cEntity* targetIn);
    static bool player_ProcessHitFromAnimation(cEntity* e, bool isMainWeapon);
    static bool enemy_RequestProjectile_(cEntity* e, cProjectileData* projectileDataIn, cItemData* projectileItemDataIn,
                                         pf::Vec2 directionIn, float extraSpeedMultIn, float extraLifespanMultIn,
                                         float extraProjectForwardsBy, bool resetCooldown);
    static bool mapObject_RequestProjectile_(cMapObject* mo, cItemData* projectileItemDataIn,
                                             const cMapPosition* atPositionIn, pf::Vec2 directionIn,
                                             float extraSpeedMultIn, float extraLifespanMultIn,
                                             cProjectileData* projectileDataOverrideIn);
    // Friend or foe, damage, the hit entity's reaction, on-hit actions and weapon skill experience. The row's
    // mDestroy_OnEnemyHit, or false when a step did nothing.
    static bool processHitEntity(cProjectile* p, cEntity* e);

private:
    static bool requestShoot(cEntity* e, pf::Vec2 directionIn, bool fromAI);
};
