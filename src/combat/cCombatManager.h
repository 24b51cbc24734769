#pragma once

#include "platform/Math.h"

class cEntity;
class cItemData;
class cProjectileData;

// LATER(combat): attacks
// Player, companion and enemy attacks. Until the combat rules arrive no attack is carried out and
// every request reports false.
class cCombatManager {
public:
    cCombatManager() = delete;
    static bool combat_PlayerRequestShoot(cEntity* e, pf::Vec2 directionIn);
    static bool combat_PlayerRequestShoot_FromAI(cEntity* e, cEntity* targetIn);
    static bool enemy_RequestProjectile_(cEntity* e, cProjectileData* projectileDataIn, cItemData* projectileItemDataIn,
                                         pf::Vec2 directionIn, float extraSpeedMultIn, float extraLifespanMultIn,
                                         float extraProjectForwardsBy, bool resetCooldown);
    static bool player_ProcessHitFromAnimation(cEntity* e, bool mainWeaponIn);
};
