#include "content/DBProjectileBH.h"

#include "platform/Log.h"

DBProjectileBH::DBProjectileBH() {
    mInstance = this;
}

void DBProjectileBH::loadDatabase() {
    // Stand-in rows until the attack content arrives (LATER(content)): the default enemy melee (a bite
    // played on the body's melee clip) and the default enemy leap.
    mDefaultProjectileData_EnemyMelee = cr();
    mDefaultProjectileData_EnemyMelee->mAppearance_LinkedEntityAnimationName = "com_Melee1";
    mDefaultProjectileData_EnemyMelee->mBehaviour_Lifespan = 0.2f;
    mDefaultProjectileData_EnemyLeap = cr();
    mDefaultProjectileData_EnemyLeap->mAppearance_LinkedEntityAnimationName = "leap";
    mDefaultProjectileData_EnemyLeap->mBehaviour_Lifespan = 0.4f;
    mCombatData_Creature_StandInBite.setData({mDefaultProjectileData_EnemyMelee});
    pf::logInfo("Database projectile BH loaded! Total={}", mTotal);
}

// LATER(content): scripted attacks
// The scripted attacks come with the attack content; none can be carried out yet.
bool DBProjectileBH::scriptedAttack_Process_NPC(cEntity*, cEntityData*, int, pf::Vec2) {
    return false;
}

bool DBProjectileBH::scriptedAttack_Process_MapObject(int, cMapObject*, cEntity*) {
    return false;
}
