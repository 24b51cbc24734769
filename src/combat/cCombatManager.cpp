#include "combat/cCombatManager.h"

bool cCombatManager::combat_PlayerRequestShoot(cEntity*, pf::Vec2) {
    return false;
}
bool cCombatManager::combat_PlayerRequestShoot_FromAI(cEntity*, cEntity*) {
    return false;
}
bool cCombatManager::enemy_RequestProjectile_(cEntity*, cProjectileData*, cItemData*, pf::Vec2, float, float, float,
                                              bool) {
    return false;
}
bool cCombatManager::player_ProcessHitFromAnimation(cEntity*, bool) {
    return false;
}
