#include "content/DBProjectileBH.h"

#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cSpawnManager.h"
#include "platform/Log.h"

DBProjectileBH::DBProjectileBH() {
    mInstance = this;
}

namespace {
// The named fields of one row as the table's cr takes them; a row states only what differs.
struct Row {
    std::string prefab{};
    int baseType = 0;
    bool ranged = false;
    float probability = 1;
    bool destroyOnEnemyHit = false;
    bool destroyOnMapObjectHit = true;
    bool destroyOnTerrainHit = true;
    float lifespan = 1;
    float speed = 0;
    float scale = 1;
    float growth = 0;
    float spin = 0;
    float forwards = 0;
    bool parentToSource = false;
    float reenableCollision = 0;
    bool homing = false;
    bool homingFollow = false;
    bool homingHitOthers = false;
    bool defaultSprite = true;
    bool rotateToDirection = false;
    std::string animation{};
};

std::string templatePath(std::string_view name) {
    return std::string(cSpawnManager::RESOURCEPATH_PROJECTILES) + std::string(name);
}

cProjectileData* make(const Row& r) {
    cProjectileData* row = nullptr;
    DBProjectile::cr(row, r.prefab, r.baseType, r.ranged, r.probability, r.destroyOnEnemyHit, r.destroyOnMapObjectHit,
                     r.destroyOnTerrainHit, r.lifespan, r.speed, r.scale, r.growth, r.spin, r.forwards,
                     r.parentToSource, r.reenableCollision, r.homing, r.homingFollow, r.homingHitOthers,
                     r.defaultSprite, r.rotateToDirection, r.animation, nullptr, nullptr, false);
    return row;
}
} // namespace

void DBProjectileBH::loadDatabase() {
    setArraySize(ROWS_CAPACITY, TEMPLATES_CAPACITY, templatePath(cProjectileTemplates::TEMPLATE_DEFAULT));
    const std::string missile = templatePath(cProjectileTemplates::TEMPLATE_MISSILE);
    cElementData* physical = DBElementBH::rPhysical;

    // LATER(content): the full attack table; these are the rows the main road needs, in their fixed order.
    // 0: what traps and other map objects shoot: a missile showing the shot item.
    mDefaultProjectileData_MapObject = make({.prefab = missile,
                                             .baseType = BASETYPE_ITEMBASED,
                                             .ranged = true,
                                             .destroyOnEnemyHit = true,
                                             .lifespan = 2.0f,
                                             .speed = 3.0f,
                                             .rotateToDirection = true});
    if (mDefaultProjectileData_MapObject) mDefaultProjectileData_MapObject->crHitData(physical, 12, 0);
    // 1: an enemy's bite or swing: an invisible box in front of it for a moment. It does not end at walls, so it
    // spares enemies standing in the dark.
    mDefaultProjectileData_EnemyMelee = make({.baseType = BASETYPE_ENEMY_MELEE_INVISIBLE,
                                              .destroyOnEnemyHit = true,
                                              .destroyOnTerrainHit = false,
                                              .lifespan = 0.2f,
                                              .forwards = 0.3f,
                                              .animation = "com_Melee1"});
    if (mDefaultProjectileData_EnemyMelee) mDefaultProjectileData_EnemyMelee->crHitData(physical, 10, 0);
    // 2: an enemy's leap: the box rides along with the leaper.
    mDefaultProjectileData_EnemyLeap = make({.baseType = BASETYPE_ENEMY_LEAP,
                                             .destroyOnEnemyHit = true,
                                             .destroyOnTerrainHit = false,
                                             .lifespan = 0.4f,
                                             .parentToSource = true,
                                             .animation = "leap"});
    if (mDefaultProjectileData_EnemyLeap) mDefaultProjectileData_EnemyLeap->crHitData(physical, 14, 0);
    // 3, 4: bare hands, a swing and a thrust taking turns.
    cProjectileData* fist1 = make({.baseType = BASETYPE_ENEMY_MELEE_INVISIBLE,
                                   .destroyOnTerrainHit = false,
                                   .lifespan = 0.2f,
                                   .forwards = 0.35f,
                                   .animation = "com_Melee1"});
    cProjectileData* fist2 = make({.baseType = BASETYPE_ENEMY_MELEE_INVISIBLE,
                                   .destroyOnTerrainHit = false,
                                   .lifespan = 0.2f,
                                   .forwards = 0.4f,
                                   .animation = "com_Melee2"});
    // 5: the fishing cast.
    cProjectileData* cast = make(
        {.baseType = BASETYPE_FISHING, .destroyOnTerrainHit = false, .lifespan = 0.3f, .animation = "com_Ranged1"});
    // 6: a bow's arrow.
    rBow_Arrow = make({.prefab = missile,
                       .baseType = BASETYPE_PLAYER_RANGED_UNIQUEPREFAB,
                       .destroyOnEnemyHit = true,
                       .lifespan = 1.5f,
                       .speed = 4.0f,
                       .rotateToDirection = true,
                       .animation = "com_Ranged1"});
    // 7: a spell orb that burns out in its particles.
    rSpell_Orb = make({.prefab = templatePath(cProjectileTemplates::TEMPLATE_PARTICLES),
                       .baseType = BASETYPE_ENEMY_RANGED_UNIQUEPREFAB,
                       .ranged = true,
                       .destroyOnEnemyHit = true,
                       .lifespan = 1.2f,
                       .speed = 2.5f,
                       .animation = "com_Spell"});
    if (rSpell_Orb) rSpell_Orb->crHitData(DBElementBH::rFire, 16, 0);
    // 8: a thrown bolt that sticks where it meets a wall.
    rBolt_WallStop = make({.prefab = templatePath(cProjectileTemplates::TEMPLATE_MISSILE_WALLCHECKER),
                           .baseType = BASETYPE_ITEMBASED,
                           .ranged = true,
                           .destroyOnEnemyHit = true,
                           .destroyOnTerrainHit = false,
                           .lifespan = 1.5f,
                           .speed = 3.5f,
                           .rotateToDirection = true,
                           .animation = "com_Ranged1"});
    // 9: a spell effect drawn by its own skeleton.
    rSpell_Skeletal = make({.prefab = templatePath(cProjectileTemplates::TEMPLATE_SKELETAL),
                            .baseType = BASETYPE_ENEMY_RANGED_UNIQUEPREFAB,
                            .ranged = true,
                            .lifespan = 1.5f,
                            .animation = "com_Spell"});

    mCombatData_Player_DefaultNoWeaponFound.setData({fist1, fist2});
    mCombatData_Player_Fishing.setData({cast});
    mCombatData_Player_Bow.setData({rBow_Arrow});
    for (cProjectileData_Container* melee :
         {&mCombatData_Player_Melee1H, &mCombatData_Player_Melee1H_DualWield, &mCombatData_Player_Melee2H,
          &mCombatData_Player_Polearm, &mCombatData_Player_Mining, &mCombatData_Player_Dagger,
          &mCombatData_Player_Dagger_DualWield})
        melee->setData({fist1, fist2});
    mCombatData_Player_MagicStaff.setData({rBow_Arrow});
    mCombatData_Player_MagicStaff_DualWield.setData({rBow_Arrow});
    mCombatData_Player_Crossbow.setData({rBow_Arrow});
    mCombatData_Creature_StandInBite.setData({mDefaultProjectileData_EnemyMelee});
    loadDatabase_Abilities();
    pf::logInfo("Database projectile BH loaded! Total={}", mTotal);
}

