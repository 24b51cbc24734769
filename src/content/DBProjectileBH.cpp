/*
 * Builds the projectile table: rows that say how a hit box, a missile or a leap starts, moves and
 * ends, and the sets that group pointers to those rows by weapon, creature or ability.
 * loadDatabase drives the work and its order matters, because the table must be sized before rows
 * are made and rows must exist before a set can take them. The rows made here go through crVM3,
 * which completes some values from the base type and leaves the creation to cr; crVM3n does the
 * same for a record that brings its own prefab and sounds. A creation may yield null, so rows are
 * tested before more data is put on them. The sets hold bare pointers into the table, which is why
 * resetAllForTest empties them when the table goes away.
 */
#include "content/DBProjectileBH.h"

#include <fmt/format.h>

#include "ambience/cAudioSFXBH.h"
#include "combat/cProjectile.h"
#include "content/DBElementBH.h"
#include "content/cProjectileRecordsBH.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "rules/cAction.h"

// Makes the new object the one mInstance refers to, so constructing a second one would redirect
// later users to it. No rows exist yet at this point; they come with loadDatabase.
DBProjectileBH::DBProjectileBH() {
    mInstance = this;
}

// Turns a short prefab name into the full template path by putting the projectile resource folder
// in front of it. The result is either a path that is known to exist or an empty string, so a
// caller can pass it on without a check of its own.
std::string DBProjectileBH::pre(const std::string& pathIn) {
    std::string path = fmt::format("{}{}", cSpawnManager::RESOURCEPATH_PROJECTILES, pathIn);
    if (pf::Templates::exists(path)) return path;
    // A missing template is logged with its full path and does not stop the load; the caller
    // simply carries on with the empty string.
    cUtil::log("PROJECTILE - prefab is null! path=" + path);
    return {};
}

// Creates one row with the values that follow from its base type filled in. A negative lifespan
// asks for the default of the melee, mining and ranged types, while the leap type replaces
// whatever was passed. The return value is null when cr delivers no row, so test it before use.
cProjectileData* DBProjectileBH::crVM3(const std::string& prefabIn, cAudioClipGroup* audioCreate, int baseTypeIn,
                                       bool isRangedAttack, float probabilityIn, bool destroyOnEnemyHit,
                                       bool destroyOnMapObjectHit, bool destroyOnTerrainHit, float lifespanIn,
                                       float speedIn_0IfStatic, float scaleIn, float scalingOverTimeIn_0IfNone,
                                       float rotationOverTimeIn_0IfNone, bool parentToSourceEntity,
                                       float reenableCollisionEveryMS, bool homingEnabled, bool homingFollowDirection,
                                       bool homingAllowHitOtherEntites, bool setRotationToDirection,
                                       const std::string& linkedEntityAnimationName,
                                       std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
                                       std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects) {
    // Hit boxes are unseen and sit just in front of the attacker; shots show a sprite and start near it; a leap
    // lasts exactly as long as the leap itself.
    bool defaultSprite = true;
    // A base type without a case below keeps this value and the visible sprite. The cases use only
    // 0.02 to 0.15, so a new base type that should start close to its source needs a case of its
    // own.
    float forwards = 1.0f;
    switch (baseTypeIn) {
    // This type has no default lifespan: a negative one would go on to cr unchanged. Row 0, for
    // example, passes 3 explicitly.
    case BASETYPE_ITEMBASED:
        forwards = 0.08f;
        break;
    case BASETYPE_ENEMY_MELEE_INVISIBLE:
    case BASETYPE_MINING:
        defaultSprite = false;
        forwards = 0.15f;
        // Only a negative value is replaced; zero and above are kept as given. The guards' swings
        // pass -1 and get 0.15, while the generic enemy hits pass 0.1 and keep it.
        if (lifespanIn < 0) lifespanIn = 0.15f;
        break;
    case BASETYPE_ENEMY_RANGED_UNIQUEPREFAB:
    case BASETYPE_PLAYER_RANGED_UNIQUEPREFAB:
        forwards = 0.02f;
        // The same rule for missiles: -1 would become 4.0, whereas the guard archer's 1.5 stays
        // 1.5.
        if (lifespanIn < 0) lifespanIn = 4.0f;
        break;
    case BASETYPE_ENEMY_LEAP:
        defaultSprite = false;
        forwards = 0.05f;
        // Set without a test, unlike the cases above, so a lifespan given by the caller has no
        // effect for a leap. The default leap row passes -1 and ends up with 1.0.
        lifespanIn = 1.0f;
        break;
    default:
        break;
    }
    // cr hands the new row back through this pointer. Starting from null is what lets the test
    // after the call tell a created row from a failed one.
    cProjectileData* row = nullptr;
    // The argument order is not quite that of crVM3: forwards goes in after the rotation value and
    // defaultSprite before setRotationToDirection. The neighbours are floats and bools as well, so
    // the compiler would accept two swapped values without a word. The two shared pointers are
    // moved because this is their last use; they are empty afterwards.
    cr(row, prefabIn, baseTypeIn, isRangedAttack, probabilityIn, destroyOnEnemyHit, destroyOnMapObjectHit,
       destroyOnTerrainHit, lifespanIn, speedIn_0IfStatic, scaleIn, scalingOverTimeIn_0IfNone,
       rotationOverTimeIn_0IfNone, forwards, parentToSourceEntity, reenableCollisionEveryMS, homingEnabled,
       homingFollowDirection, homingAllowHitOtherEntites, defaultSprite, setRotationToDirection,
       linkedEntityAnimationName, std::move(spine_ExtraAnimation), std::move(actionOnHitEntity),
       processImportantMapObjects);
    // The creation sound is not among cr's arguments and has to be put on the finished row.
    if (row) row->mAudioSFX_Create = audioCreate;
    return row;
}

// Unpacks the record's prefab and creation sound into crVM3 and adds the idle sound, which crVM3
// has no parameter for. The base type rules for lifespan, sprite and starting distance therefore
// apply here unchanged, and so does the null result.
cProjectileData* DBProjectileBH::crVM3n(const cProjectile_GamePrefab& prefabIn, int baseTypeIn, bool isRangedAttack,
                                        float probabilityIn, bool destroyOnEnemyHit, bool destroyOnMapObjectHit,
                                        bool destroyOnTerrainHit, float lifespanIn, float speedIn_0IfStatic,
                                        float scaleIn, float scalingOverTimeIn_0IfNone,
                                        float rotationOverTimeIn_0IfNone, bool parentToSourceEntity,
                                        float reenableCollisionEveryMS, bool homingEnabled, bool homingFollowDirection,
                                        bool homingAllowHitOtherEntites, bool setRotationToDirection,
                                        const std::string& linkedEntityAnimationName,
                                        std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
                                        std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects) {
    cProjectileData* row = crVM3(
        prefabIn.mGameObject, prefabIn.mAudioSFX, baseTypeIn, isRangedAttack, probabilityIn, destroyOnEnemyHit,
        destroyOnMapObjectHit, destroyOnTerrainHit, lifespanIn, speedIn_0IfStatic, scaleIn, scalingOverTimeIn_0IfNone,
        rotationOverTimeIn_0IfNone, parentToSourceEntity, reenableCollisionEveryMS, homingEnabled,
        homingFollowDirection, homingAllowHitOtherEntites, setRotationToDirection, linkedEntityAnimationName,
        std::move(spine_ExtraAnimation), std::move(actionOnHitEntity), processImportantMapObjects);
    // Assigned even if the record has no idle sound, in which case the row's pointer is set to
    // null.
    if (row) row->mAudioSFX_Idle = prefabIn.mAudioSFX_Idle;
    return row;
}

// Fills the whole table in one pass. Steps further down use the members set further up, so a new
// step belongs after the rows it refers to and before the sets that should contain its own.
void DBProjectileBH::loadDatabase() {
    using S = cAudioSFXBH;
    // The pointer is copied at this moment, so the physical element must be in place before this
    // runs; a value assigned later would not reach the rows below.
    cElementData* physical = DBElementBH::rPhysical;
    // Has to come before the first row is made. Members and sets keep raw pointers into the table,
    // so its rows must not move once they have been handed out.
    setArraySize(ROWS_CAPACITY, TEMPLATES_CAPACITY, pre("projectile"));

    // 0: what map objects shoot when they name no row of their own, and the arrow-burst traps.
    mDefaultProjectileData_MapObject = crVM3("", S::sProj_Weap_S, BASETYPE_ITEMBASED, true, 1, false, true, true, 3, 1,
                                             1, 0, 0, false, 0, false, false, false, true, "", nullptr, nullptr, false);
    // The hit data is a second step on the finished row: crVM3 sets how the projectile behaves,
    // crHitData which element it carries and with what figure, here 170.
    if (mDefaultProjectileData_MapObject) mDefaultProjectileData_MapObject->crHitData(physical, 170, 0);
    // 1: a creature's plain melee hit box; nothing ends it early.
    mDefaultProjectileData_EnemyMelee =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_MELEE_INVISIBLE, false, 1, false, false, false, 0.1f, 0.04f, 1, 0, 0,
              false, 0, false, false, false, false, "", nullptr, nullptr, false);
    // 2, 3: the generic enemy hits; the first is the likelier and so the default of the sets built of them.
    mEnemy_Generic_Hit1 =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.5f, false, false, false, 0.1f, 0.04f, 1, 0,
              0, false, 0, false, false, false, false, "hit1", nullptr, nullptr, false);
    // The likelier of the two hits carries the smaller figure: probability 0.5 goes with 15, and
    // 0.3 with 20.
    if (mEnemy_Generic_Hit1) mEnemy_Generic_Hit1->crHitData(physical, 15, 0);
    mEnemy_Generic_Hit2 =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.3f, false, false, false, 0.1f, 0.04f, 1, 0,
              0, false, 0, false, false, false, false, "hit2", nullptr, nullptr, false);
    if (mEnemy_Generic_Hit2) mEnemy_Generic_Hit2->crHitData(physical, 20, 0);
    // 4: the leap of the creature AI, riding along with the leaper.
    mDefaultProjectileData_EnemyLeap =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_LEAP, false, 1, false, false, false, -1, 0.38f, 1, 0, 0, true, 0,
              false, false, false, false, "leap", nullptr, nullptr, false);
    // This row passes true for parentToSourceEntity, which the other default rows do not, and its
    // lifespan of -1 has become 1.0 in crVM3.
    if (mDefaultProjectileData_EnemyLeap) mDefaultProjectileData_EnemyLeap->crHitData(physical, 14, 0);

    // One set of records serves all the loaders below. It is a local and is gone when this
    // function returns, so no row or set may keep a reference or pointer into it.
    const cProjectileRecordsBH records;
    loadDatabase_Abilities(records);
    loadDatabase_PlayerWeapons(records);

    // Both sets share the same row objects instead of having copies, so a change to
    // mEnemy_Generic_Hit1 shows in each of them. The rows must have been created by now, because
    // the pointers are taken as they stand.
    mCombatData_Default.setData({mEnemy_Generic_Hit1, mEnemy_Generic_Hit2});
    mCombatData_Default_Just1Attack.setData({mEnemy_Generic_Hit1});

    loadDatabase_Enemies(records);
    // Every school is complete before the composed arrays take their rows.
    loadDatabase_Schools(records);
    // Takes no records: it comes last because it draws on what the earlier steps have stored in
    // the members.
    loadDatabase_ComposedAndTraps();
    pf::logInfo("Database projectile BH loaded! Total={}", mTotal);
}

// Builds the sets for the player's weapons and for the town guards. Melee sets go through the
// swings helper; ranged sets and guards are written out because their lifespan, speed and
// collision flags differ from row to row.
void DBProjectileBH::loadDatabase_PlayerWeapons(const cProjectileRecordsBH& rec) {
    using S = cAudioSFXBH;
    // Looked up once for all the swings, so a missing template is logged a single time and not
    // once per row.
    const std::string melee = pre("playerMelee");
    // Every swing is the same short-lived unseen box; the sets differ in clip, reach and weight.
    struct Swing {
        cAudioClipGroup* sound;
        // Either the unseen melee type or the mining type. Both take the same case in crVM3, so
        // they start at 0.15 and show no sprite.
        int baseType;
        float probability;
        // Handed over as the speed of the box. With the lifespan fixed at 0.15, this value is what
        // sets the reach of one swing apart from another.
        float speed;
        float scale;
        // Name of the attacker's animation that belongs to the swing; crVM3 receives it as
        // linkedEntityAnimationName.
        const char* clip;
        // Factor given to crDamageMult once the row exists. The swings carry no hit data of their
        // own, in contrast to the guards below.
        float damageMult;
    };
    // Creates a new row for each entry and then gives the list to the set in the order written. It
    // captures by reference and reads melee, so it must not outlive this function.
    auto swings = [&](cProjectileData_Container& set, std::initializer_list<Swing> list) {
        std::vector<cProjectileData*> rows;
        rows.reserve(list.size());
        for (const Swing& w : list) {
            // The third one-handed swing, for example, becomes a row with speed 0.07, scale 1 and
            // clip com_Melee1H_02, which then gets the multiplier 1.12. The three false flags
            // after the probability mean that no hit ends the box; only its 0.15 of lifespan does.
            cProjectileData* r =
                crVM3(melee, w.sound, w.baseType, false, w.probability, false, false, false, 0.15f, w.speed, w.scale, 0,
                      0, false, 0, false, false, false, false, w.clip, nullptr, nullptr, false);
            // crDamageMult returns the row, which allows the chaining. If a creation fails, a null
            // keeps its place, so the list stays as long as the table of swings.
            rows.push_back(r ? r->crDamageMult(w.damageMult) : nullptr);
        }
        set.setData(std::move(rows));
    };
    constexpr int M = BASETYPE_ENEMY_MELEE_INVISIBLE;
    // Bare hands have the lowest speed of all the swings, 0.05, and a multiplier of 0.75. Both
    // clips have the same probability.
    swings(mCombatData_Player_DefaultNoWeaponFound,
           {{S::sProj_Weap_S, M, 0.5f, 0.05f, 1, "com_Melee_Unarmed_00", 0.75f},
            {S::sProj_Weap_S, M, 0.5f, 0.05f, 1, "com_Melee_Unarmed_01", 0.75f}});
    swings(mCombatData_Player_Melee1H, {{S::sProj_Weap_M, M, 1, 0.07f, 1, "com_Melee1H_00", 1},
                                        {S::sProj_Weap_M, M, 1, 0.07f, 1, "com_Melee1H_01", 1},
                                        {S::sProj_Weap_M, M, 1, 0.07f, 1, "com_Melee1H_02", 1.12f}});
    // The base type stored in the row is what tells a mining stroke from a one-handed swing;
    // sound, speed, scale and the first multipliers are the same.
    swings(mCombatData_Player_Mining, {{S::sProj_Weap_M, BASETYPE_MINING, 1, 0.07f, 1, "mining1", 1},
                                       {S::sProj_Weap_M, BASETYPE_MINING, 1, 0.07f, 1, "mining2", 1}});
    // Mixes two-weapon clips at probability 0.7 with single-hand clips at 1. The single-hand
    // entries are new rows and not those of the one-handed set, so tuning one set leaves the other
    // alone.
    swings(mCombatData_Player_Melee1H_DualWield, {{S::sProj_Weap_M, M, 0.7f, 0.07f, 1, "com_Melee1H_DW_00", 1},
                                                  {S::sProj_Weap_M, M, 0.7f, 0.07f, 1, "com_Melee1H_DW_01", 1},
                                                  {S::sProj_Weap_M, M, 0.7f, 0.07f, 1, "com_Melee1H_DW_02", 1},
                                                  {S::sProj_Weap_M, M, 1, 0.07f, 1, "com_Melee1H_00", 1},
                                                  {S::sProj_Weap_M, M, 1, 0.07f, 1, "com_Melee1H_01", 1}});
    swings(mCombatData_Player_Melee2H, {{S::sProj_Weap_L, M, 1, 0.07f, 1.15f, "com_Melee2H_00", 1},
                                        {S::sProj_Weap_L, M, 1, 0.07f, 1.15f, "com_Melee2H_01", 1},
                                        {S::sProj_Weap_L, M, 1, 0.07f, 1.15f, "com_Melee2H_02", 1}});
    // The middle swing is the weak one, with 0.6 against 1 for its neighbours, and the last is
    // slightly larger at 1.15.
    swings(mCombatData_Player_Polearm, {{S::sProj_Weap_L, M, 1, 0.08f, 1.1f, "com_MeleePA_00", 1},
                                        {S::sProj_Weap_L, M, 1, 0.08f, 1.1f, "com_MeleePA_01", 0.6f},
                                        {S::sProj_Weap_L, M, 1, 0.08f, 1.15f, "com_MeleePA_02", 1}});
    swings(mCombatData_Player_Dagger, {{S::sProj_Weap_S, M, 1, 0.08f, 1, "com_MeleeDag_00", 1},
                                       {S::sProj_Weap_S, M, 1, 0.08f, 1, "com_MeleeDag_01", 0.6f},
                                       {S::sProj_Weap_S, M, 1, 0.08f, 1, "com_MeleeDag_02", 1}});
    // The same clip can weigh differently from set to set because each entry has its own row:
    // com_MeleeDag_00 has 1 with a single dagger and 0.7 here, while com_MeleeDag_01 goes from 0.6
    // to 0.7.
    swings(mCombatData_Player_Dagger_DualWield, {{S::sProj_Weap_S, M, 0.7f, 0.08f, 1, "com_MeleeDagDW_00", 1},
                                                 {S::sProj_Weap_S, M, 0.7f, 0.08f, 1, "com_MeleeDagDW_01", 1},
                                                 {S::sProj_Weap_S, M, 0.7f, 0.08f, 1, "com_MeleeDagDW_02", 1},
                                                 {S::sProj_Weap_S, M, 1, 0.08f, 1, "com_MeleeDag_00", 0.7f},
                                                 {S::sProj_Weap_S, M, 1, 0.08f, 1, "com_MeleeDag_01", 0.7f}});

    // Bows and crossbows shoot the picture of the ammunition handed over; staves shoot their own missile.
    constexpr int R = BASETYPE_PLAYER_RANGED_UNIQUEPREFAB;
    // The explicit lifespan of 2 keeps the ranged default of 4.0 from applying. Map objects and
    // terrain end the shot, whereas the flag for ending on an enemy hit is off.
    mCombatData_Player_Bow.setData({crVM3("", S::sProj_Bow, R, true, 1, false, true, true, 2, 1.2f, 1, 0, 0, false, 0,
                                          false, false, false, true, "com_RangedBow_00", nullptr, nullptr, false)});
    // Same pattern as the bow, but faster, 1.5 against 1.2, and a little larger at 1.1.
    mCombatData_Player_Crossbow.setData(
        {crVM3("", S::sProj_CrossBow, R, true, 1, false, true, true, 2, 1.5f, 1.1f, 0, 0, false, 0, false, false, false,
               true, "com_RangedXBow_00", nullptr, nullptr, false)});
    // One record feeds both staff sets. Their two rows are separate but differ only in the
    // animation clip.
    const cProjectile_GamePrefab staff(pre("playerMagicStaff"), S::sProj_MagicWand, nullptr);
    mCombatData_Player_MagicStaff.setData({crVM3n(staff, R, true, 1, false, true, true, 1, 1, 1, 0, 0, false, 0, false,
                                                  false, false, true, "com_MagicStaff_00", nullptr, nullptr, false)});
    mCombatData_Player_MagicStaff_DualWield.setData(
        {crVM3n(staff, R, true, 1, false, true, true, 1, 1, 1, 0, 0, false, 0, false, false, false, true,
                "com_MagicStaffDW_00", nullptr, nullptr, false)});

    // The town guards: two swings with their own weight, and an archer's arrow.
    cProjectileData* guard1 =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.5f, false, false, false, -1, 0.2f, 1, 0, 0,
              false, 0, false, false, false, false, "hit1", nullptr, nullptr, false);
    // Like the first guard swing, this one passes -1 and so lives for 0.15, longer than the 0.1 of
    // the generic enemy hits, and at 0.2 it is also faster than their 0.04.
    cProjectileData* guard2 =
        crVM3("", S::sProj_Weap_M, BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.3f, false, false, false, -1, 0.2f, 1, 0, 0,
              false, 0, false, false, false, false, "hit2", nullptr, nullptr, false);
    // The guards use the clips of the generic enemy hits, hit1 and hit2, but have rows of their
    // own, so these high figures do not spill over to ordinary creatures.
    if (guard1) guard1->crHitData(DBElementBH::rPhysical, 345, 0);
    if (guard2) guard2->crHitData(DBElementBH::rPhysical, 370, 0);
    mCombatData_Guard_Melee.setData({guard1, guard2});
    // Prefab and sounds come from the kobold archer's arrow record. The row itself is new, so the
    // multiplier below affects the guard's shot alone.
    cProjectileData* arrow =
        crVM3n(rec.koboldArrow, BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 1, false, true, true, 1.5f, 1, 1, 0, 0, false,
               0, false, false, false, true, "hitRanged", nullptr, nullptr, false);
    mCombatData_Guard_Archer.setData({arrow ? arrow->crDamageMult(0.7f) : nullptr});
}

// Works in three passes, one per kind of member, and only clears what refers to the rows; it
// builds nothing. loadDatabase has to run again before the sets hold rows. A newly added set,
// school or trap row needs an entry in the matching list, or it would still point at rows of a
// table that is gone.
void DBProjectileBH::resetAllForTest() {
    // The named rows and the sets point into the table's rows, which go with the table: a test that runs without it
    // (a hero's bare hands fall back on the unarmed set) must find empty sets, not the rows of the test before.
    for (cProjectileData_Container* c : {&mCombatData_Default,
                                         &mCombatData_Default_Just1Attack,
                                         &mCombatData_Player_DefaultNoWeaponFound,
                                         &mCombatData_Player_Melee1H,
                                         &mCombatData_Player_Melee1H_DualWield,
                                         &mCombatData_Player_Melee2H,
                                         &mCombatData_Player_Polearm,
                                         &mCombatData_Player_Dagger,
                                         &mCombatData_Player_Dagger_DualWield,
                                         &mCombatData_Player_Bow,
                                         &mCombatData_Player_Crossbow,
                                         &mCombatData_Player_MagicStaff,
                                         &mCombatData_Player_MagicStaff_DualWield,
                                         &mCombatData_Player_Mining,
                                         &mCombatData_Player_Fishing,
                                         &mScriptedAttack_WeaponBurst,
                                         &mScriptedAttack_WeaponBurst_Arrow,
                                         &mAbility_StunWave,
                                         &mAbility_Revive,
                                         &mAbility_FireBall,
                                         &mAbility_FireCircle,
                                         &mAbility_IceBall,
                                         &mAbility_IceStorm,
                                         &mAbility_EarthRock,
                                         &mAbility_EarthQuake,
                                         &mAbility_DarkSpite,
                                         &mAbility_DarkVoid,
                                         &mAbility_LightBanish,
                                         &mAbility_LightPillar,
                                         &mAbility_PoisonShard_To_Enemy,
                                         &mAbility_Disease_To_Enemy,
                                         &mAbility_CreatureHealthBoost,
                                         &mAbility_CreatureHealthRegen,
                                         &mAbility_CreatureHealthBoostAll,
                                         &mAbility_CreatureHealthRegenAll,
                                         &mAbility_CreatureAttackBoostAll,
                                         &mAbility_CreatureDefenceBoostAll,
                                         &mCombatData_Default_SpiderL,
                                         &mCombatData_Slime_G,
                                         &mCombatData_Slime_B,
                                         &mCombatData_Slime_Y,
                                         &mCombatData_Slime_R,
                                         &mCombatData_Slime_T,
                                         &mCombatData_WaterGern,
                                         &mCombatData_WaterGern_Fierce,
                                         &mCombatData_Kobold_Archer,
                                         &mCombatData_Curfian_Archer,
                                         &mCombatData_Naiad_Fire,
                                         &mCombatData_Naiad_Ice,
                                         &mCombatData_Naiad_Earth,
                                         &mCombatData_Naiad_Light,
                                         &mCombatData_Naiad_Queen,
                                         &mCombatData_Grintel,
                                         &mCombatData_SkeleBone_Small,
                                         &mCombatData_SkeleBone_Small_Plagued,
                                         &mCombatData_SkeleBone,
                                         &mCombatData_SkeleBone_Enchanted,
                                         &mCombatData_SkeleBone_Enchanted_Other,
                                         &mCombatData_SkeleBone_Arrow,
                                         &mCombatData_SkeleBone_Large,
                                         &mCombatData_Spirit_Fire,
                                         &mCombatData_Spirit_Ice,
                                         &mCombatData_Spirit_Earth,
                                         &mCombatData_Spirit_Dark,
                                         &mCombatData_Spirit_Light,
                                         &mCombatData_Spirit_Lord,
                                         &mCombatData_DemonSpawn,
                                         &mCombatData_DemonSpawn_Emperor,
                                         &mCombatData_Wraith,
                                         &mCombatData_Wraith_Shadowed,
                                         &mCombatData_Wraith_King,
                                         &mCombatData_SpiritWalker,
                                         &mCombatData_SpiritWalker_Holy,
                                         &mCombatData_Deadknight,
                                         &mCombatData_Felworm,
                                         &mCombatData_Felworm_Crypt,
                                         &mCombatData_Horscremmer,
                                         &mCombatData_Horscremmer_Foul,
                                         &mCombatData_Lich,
                                         &mCombatData_Vampire,
                                         &mCombatData_Bane_Fire,
                                         &mCombatData_Bane_Ice,
                                         &mCombatData_Bane_Earth,
                                         &mCombatData_Bane_Dark,
                                         &mCombatData_Bane_Light,
                                         &mCombatData_Bane_Mega,
                                         &mCombatData_Pincake,
                                         &mCombatData_Lync,
                                         &mCombatData_EyeOfApion,
                                         &mCombatData_Serphini,
                                         &mCombatData_Serphini_Fire,
                                         &mCombatData_Serphini_Ice,
                                         &mCombatData_Serphini_Dark,
                                         &mCombatData_Serphini_Light,
                                         &mCombatData_Thalope,
                                         &mCombatData_Thalope_Earth,
                                         &mCombatData_Toisen,
                                         &mCombatData_Hirn,
                                         &mCombatData_Hirn_Earth,
                                         &mCombatData_Orijaw,
                                         &mCombatData_Orijaw_Dark,
                                         &mCombatData_Balhound,
                                         &mCombatData_Balhound_Dark,
                                         &mCombatData_Unigriff_Light,
                                         &mCombatData_Manticore_Dark,
                                         &mCombatData_Honoriut,
                                         &mCombatData_KlhonBard,
                                         &mCombatData_Sattaricus,
                                         &mCombatData_Pulpyt,
                                         &mCombatData_Pulpyt_Dark,
                                         &mCombatData_Florun_Fire,
                                         &mCombatData_Florun_Ice,
                                         &mCombatData_Florun_Earth,
                                         &mCombatData_TreeFox,
                                         &mCombatData_Mutant,
                                         &mCombatData_Mutant_Dark,
                                         &mCombatData_Winewolf,
                                         &mCombatData_SandCrawler,
                                         &mCombatData_DesertWorm,
                                         &mCombatData_SandCreeper,
                                         &mCombatData_SandCreeper_Fire,
                                         &mCombatData_SandCreeper_Dark,
                                         &mCombatData_Camel,
                                         &mCombatData_Camel_Dark,
                                         &mCombatData_Cactus,
                                         &mCombatData_SandHopper,
                                         &mCombatData_Snowman,
                                         &mCombatData_IceShard,
                                         &mCombatData_SnowTrawler,
                                         &mCombatData_FrostSpawn,
                                         &mCombatData_IceDemon,
                                         &de_Wyvern1,
                                         &de_Wyvern2,
                                         &de_Wyvern3,
                                         &de_Wyvern4,
                                         &de_Hypocron,
                                         &de_Hypocron_Dark,
                                         &de_Dragon_Fire,
                                         &de_Dragon_Ice,
                                         &de_Dragon_Earth,
                                         &de_Dragon_Dark,
                                         &de_Dragon_Light,
                                         &de_Dragon_Golden,
                                         &de_Dragon_Valchist,
                                         &de_Dragon_Valchist_King,
                                         &de_SireOfDeath,
                                         &mCombatData_Guard_Melee,
                                         &mCombatData_Guard_Archer})
        *c = cProjectileData_Container();
    // Schools are a type of their own, and a braced list in a range loop must have a single
    // element type, hence the second loop.
    for (SpellSchool* s :
         {&de_NPCSpells_Fire, &de_NPCSpells_Ice, &de_NPCSpells_Earth, &de_NPCSpells_Dark, &de_NPCSpells_Light,
          &de_NPCSpells_Blood, &de_NPCSpells_Poison, &de_NPCSpells_Plague, &de_NPCSpells_Healing,
          &de_NPCSpells_Generic_LowLevel, &de_NPCSpells_Generic_MidLevel, &de_NPCSpells_Generic_HighLevel,
          &de_NPCSpells_Summoner, &de_NPCSpells_Mega, &de_NPCSpells_Champion})
        *s = SpellSchool();
    // The list holds the addresses of the pointers, because a loop over the pointers themselves
    // would only clear copies. The two generic hits belong here as well as in the default sets,
    // which hold their own copies of the same pointers.
    for (cProjectileData** r :
         {&mEnemy_Generic_Hit1, &mEnemy_Generic_Hit2, &mProjectileData_MapObjectTrap_PoisonFlourish,
          &mProjectileData_MapObjectTrap_HealingFlower, &mProjectileData_MapObjectTrap_VineTrap,
          &mProjectileData_MapObjectTrap_CrystalBurst, &mProjectileData_MapObjectTrap_GraveTrap,
          &mProjectileData_MapObjectTrap_HatchingEgg, &mProjectileData_MapObjectTrap_SpiritVoid,
          &mProjectileData_MapObjectTrap_CursedBody})
        *r = nullptr;
}
