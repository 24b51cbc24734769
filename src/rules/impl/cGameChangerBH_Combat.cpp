/*
 * Decides whether an attack is cancelled for fishing: an entity already fishing cancels each one,
 * and the fishing projectile data, recognised by its address, starts a cast instead.
 */
#include "content/DBProjectileBH.h"
#include "entities/cEntity.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "rules/cGameChangerBH.h"

bool cGameChangerBH::combat_CheckOverrideActionsFromAboutToHit_ReturnTrueToCancelHit(
    cEntity* e, pf::Vec2, cProjectileData_Container* projectileData_Container) {
    if (!e) return false;
    if (e->isFishing()) return true;
    if (projectileData_Container == &DBProjectileBH::mCombatData_Player_Fishing) {
        cFishingGameManager::request_StartCasting(e);
        return true;
    }
    return false;
}
