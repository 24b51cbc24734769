/*
 * Loads the projectile table together with the element and status tables and checks what comes out
 * against fixed numbers: row ids, template entries, set sizes and defaults, builder presets and
 * the odds of random swings. The rows and sets are reached through statics, so each fixture test
 * starts with load(), which resets the shared table, fills it again and keeps the log of that
 * fill. The tests at the end do without the fixture and set up their own tables, to compare the
 * rows with abilities, items and the resource pack. Ids are positions in the table, so a row
 * inserted early shifts the expected numbers after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AbilityTables.h"
#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "items/cItemData.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/Templates.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"

namespace {
using P = DBProjectileBH;
// The rows of the weapon, ability and guard sets; the enemy attacks follow from here on.
constexpr int FINISHED_ROWS = 103;

// Registers every template but those named, so a load can meet a missing one.
void registerTemplatesExcept(const std::set<std::string>& missing) {
    // The registry is shared by the whole program. Without this reset a name left out below could
    // still be there from an earlier registration, and the load would not miss it.
    pf::Templates::reset();
    const std::string folder(cSpawnManager::RESOURCEPATH_PROJECTILES);
    // The key is the folder joined to the table's name, the same path the log prints for a missing
    // prefab. The factory returns null, which still counts as registered: the census test expects
    // no missing line with these factories. Rows can be read on top of this, but no projectile can
    // be spawned from it.
    for (const auto& e : cProjectileTemplates::TABLE)
        if (!missing.count(std::string(e.name)))
            pf::Templates::registerTemplate(folder + std::string(e.name), [] { return nullptr; });
}

// GoogleTest builds a new fixture for each test, so the members start fresh while the statics
// behind them carry over. That is why load() resets the projectile table and TearDown() restores
// the templates.
class ProjectileTable : public ::testing::Test {
protected:
    DBElementBH elements;
    DBStatusBH statuses;
    testsupport::LogCapture log;
    // Guards the element and status tables against a second fill when one test calls load() twice,
    // as the missing template test does. The projectile table itself is rebuilt on each call.
    bool loaded = false;
    void load(const std::set<std::string>& missing = {}) {
        registerTemplatesExcept(missing);
        // Rows are numbered from 0 again after this. Without it a second load would not end at the
        // same total and ids as the first.
        DBProjectile::resetAllForTest();
        if (!loaded) {
            elements.loadDatabase();
            statuses.loadDatabase();
            loaded = true;
        }
        // The object may go out of scope when load() returns, because the tests read the rows
        // through the statics of DBProjectileBH and DBProjectile.
        DBProjectileBH table;
        // Cleared after the element and status loads, so that the lines left are those of the
        // projectile load and the last of them is its total.
        log.lines.clear();
        table.loadDatabase();
    }
    // Puts the real factories back in place of the null ones, and restores a name a test left out,
    // for tests that run later in the same program.
    void TearDown() override {
        pf::Templates::reset();
        cProjectileTemplates::registerAll();
    }
    // Turns a missing row into -1, so a set without a default can be compared by number and a null
    // row fails an expectation instead of being dereferenced.
    static int id(const cProjectileData* r) { return r ? r->mIndexInContainer : -1; }
};
} // namespace

TEST_F(ProjectileTable, CensusOfTheFinishedRows) {
    load();
    // The enemy rows come after the finished ones, so the total may be larger. The assertion stops
    // the test before the loop asks for a row past the end.
    ASSERT_GE(DBProjectile::mTotal, FINISHED_ROWS);
    std::map<int, int> byType;
    // Holds addresses, so rows that share a template entry count once and the size is the number
    // of distinct entries.
    std::set<const cUniquePrefabData*> templates;
    for (int i = 0; i < FINISHED_ROWS; ++i) {
        const cProjectileData* r = DBProjectile::get(i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->mIndexInContainer, i);
        ++byType[r->mBase_Type];
        templates.insert(r->mUniquePrefabData);
    }
    // The counts add up to 1 + 29 + 66 + 1 + 4 + 2 = 103, so none of the finished rows has a base
    // type outside this list.
    EXPECT_EQ(byType, (std::map<int, int>{{1, 1}, {3, 29}, {4, 66}, {5, 1}, {6, 4}, {7, 2}}));
    // The default template and 27 more, each first registered by one of these rows.
    EXPECT_EQ(templates.size(), 28u);
    for (const cUniquePrefabData* t : templates) {
        ASSERT_NE(t, nullptr);
        // The default entry has room for 60 presenters and each of the other 27 for 10.
        EXPECT_EQ(t->mMapPresenter_Projectile.size(), t == DBProjectile::mUniquePrefabData[0].get() ? 60u : 10u)
            << t->mPrefab;
    }
    EXPECT_EQ(DBProjectile::mUniquePrefabData[0]->mPrefab, "Prefab/VM3/projectile/projectile");

    struct Named {
        const cProjectileData* row;
        int id;
    };
    // Pins rows along the table by id. The argument of resolve() is the position inside a set, not
    // the id: position 3 of the two daggers is row 94, position 0 of the bow is row 96.
    for (const Named& n :
         {Named{DBProjectile::mDefaultProjectileData_MapObject, 0}, Named{P::mEnemy_Generic_Hit1, 2},
          Named{P::mEnemy_Generic_Hit2, 3}, Named{DBProjectile::mDefaultProjectileData_EnemyLeap, 4},
          Named{P::mScriptedAttack_WeaponBurst.resolve(0), 5},
          Named{P::mScriptedAttack_WeaponBurst_Arrow.resolve(0), 8}, Named{P::mAbility_Revive.resolve(0), 14},
          Named{P::mAbility_Revive.resolve(1), 15}, Named{P::mAbility_FireBall.resolve(0), 16},
          Named{P::mAbility_EarthQuake.resolve(0), 31}, Named{P::mAbility_CreatureHealthBoost.resolve(0), 52},
          Named{P::mCombatData_Player_DefaultNoWeaponFound.resolve(0), 70},
          Named{P::mCombatData_Player_Mining.resolve(0), 75},
          Named{P::mCombatData_Player_Dagger_DualWield.resolve(3), 94}, Named{P::mCombatData_Player_Bow.resolve(0), 96},
          Named{P::mCombatData_Player_MagicStaff.resolve(0), 98}, Named{P::mCombatData_Guard_Melee.resolve(0), 100},
          Named{P::mCombatData_Guard_Archer.resolve(0), 102}})
        EXPECT_EQ(id(n.row), n.id) << n.id;
    EXPECT_EQ(id(DBProjectile::mDefaultProjectileData_EnemyMelee), 1);

    // Calling back() on an empty vector is undefined, so the test has to end here if nothing was
    // logged.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().second, "Database projectile BH loaded! Total=" + std::to_string(DBProjectile::mTotal));
    // Every template was there, so nothing was reported missing.
    for (const auto& l : log.lines)
        EXPECT_EQ(l.second.find("prefab is null"), std::string::npos) << l.second;
}

// Whether a template is drawn by a skeleton is known when the table resolves it, before any projectile exists.
TEST_F(ProjectileTable, ATemplatesEntryKnowsItsSkeletonBeforeAnyProjectileExists) {
    load();
    const std::pair<const cProjectileData*, bool> cases[] = {
        {P::mAbility_FireBall.resolve(0), true},       {P::mAbility_IceStorm.resolve(0), true},
        {P::mAbility_EarthQuake.resolve(0), true},     {P::mScriptedAttack_WeaponBurst.resolve(0), false},
        {P::mCombatData_Player_Bow.resolve(0), false}, {DBProjectile::mDefaultProjectileData_MapObject, false},
    };
    for (auto [row, skeleton] : cases) {
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->mUniquePrefabData, nullptr);
        SCOPED_TRACE(row->mUniquePrefabData->mPrefab);
        // A total of 0 shows that the entry has no presenter yet. As the fixture's factories
        // return null, the flag below cannot have been read off an instance either.
        EXPECT_EQ(row->mUniquePrefabData->mMapPresenterTotal, 0);
        EXPECT_EQ(row->mUniquePrefabData->mIsSpineBased, skeleton);
    }
}

TEST_F(ProjectileTable, SetSizesAndDefaults) {
    load();
    // The numbers under melee and ranged are the row ids of the set's two defaults, with -1 where
    // it has none.
    struct Case {
        const char* name;
        const cProjectileData_Container* set;
        size_t size;
        int melee, ranged;
        bool containsRanged;
    };
    // A default need not be the first row of its set: the two daggers default to 94, their fourth.
    // The bows and staves keep their row in the melee default with containsRanged false, while the
    // guard archer and the abilities listed use the ranged one. Both default sets point at the
    // same row 2, so rows may be shared between sets.
    const Case cases[] = {
        {"unarmed", &P::mCombatData_Player_DefaultNoWeaponFound, 2, 70, -1, false},
        {"one hand", &P::mCombatData_Player_Melee1H, 3, 72, -1, false},
        {"mining", &P::mCombatData_Player_Mining, 2, 75, -1, false},
        {"one hand twice", &P::mCombatData_Player_Melee1H_DualWield, 5, 80, -1, false},
        {"two hands", &P::mCombatData_Player_Melee2H, 3, 82, -1, false},
        {"polearm", &P::mCombatData_Player_Polearm, 3, 85, -1, false},
        {"dagger", &P::mCombatData_Player_Dagger, 3, 88, -1, false},
        {"two daggers", &P::mCombatData_Player_Dagger_DualWield, 5, 94, -1, false},
        {"bow", &P::mCombatData_Player_Bow, 1, 96, -1, false},
        {"crossbow", &P::mCombatData_Player_Crossbow, 1, 97, -1, false},
        {"staff", &P::mCombatData_Player_MagicStaff, 1, 98, -1, false},
        {"two staves", &P::mCombatData_Player_MagicStaff_DualWield, 1, 99, -1, false},
        {"fishing", &P::mCombatData_Player_Fishing, 0, -1, -1, false},
        {"guard", &P::mCombatData_Guard_Melee, 2, 100, -1, false},
        {"guard archer", &P::mCombatData_Guard_Archer, 1, -1, 102, true},
        {"default", &P::mCombatData_Default, 2, 2, -1, false},
        {"default, one attack", &P::mCombatData_Default_Just1Attack, 1, 2, -1, false},
        {"fire ball", &P::mAbility_FireBall, 3, -1, 16, true},
        {"revive", &P::mAbility_Revive, 2, -1, 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set->mData.size(), c.size);
        EXPECT_EQ(id(c.set->mDefaut_Melee), c.melee);
        EXPECT_EQ(id(c.set->mDefault_Ranged), c.ranged);
        EXPECT_EQ(c.set->mContainsRanged, c.containsRanged);
    }
    // The enemy sets are filled by the same load, after these.
    EXPECT_EQ(P::mCombatData_Slime_G.mData.size(), 3u);
    EXPECT_EQ(P::de_SireOfDeath.mData.size(), 2u);
    // One entry for each NPC spell tier, so this size has to move together with
    // MAX_NPC_SPELL_TIERS.
    EXPECT_EQ(P::de_NPCSpells_Fire.size(), static_cast<size_t>(P::MAX_NPC_SPELL_TIERS));
}

TEST_F(ProjectileTable, EveryAbilitySetHoldsItsTiersInOrder) {
    load();
    struct Case {
        const char* name;
        const cProjectileData_Container* set;
        int first;
    };
    // With revive's two rows, 14 and 15, these blocks of three run from 5 to 69 without a gap. A
    // tier added to one of them would move the blocks behind it and the weapon rows that begin at
    // 70.
    const Case cases[] = {
        {"weapon burst", &P::mScriptedAttack_WeaponBurst, 5},
        {"arrow burst", &P::mScriptedAttack_WeaponBurst_Arrow, 8},
        {"stun wave", &P::mAbility_StunWave, 11},
        {"fire ball", &P::mAbility_FireBall, 16},
        {"fire circle", &P::mAbility_FireCircle, 19},
        {"ice ball", &P::mAbility_IceBall, 22},
        {"ice storm", &P::mAbility_IceStorm, 25},
        {"earth rock", &P::mAbility_EarthRock, 28},
        {"earthquake", &P::mAbility_EarthQuake, 31},
        {"dark spite", &P::mAbility_DarkSpite, 34},
        {"dark void", &P::mAbility_DarkVoid, 37},
        {"light banish", &P::mAbility_LightBanish, 40},
        {"light pillar", &P::mAbility_LightPillar, 43},
        {"poison shard", &P::mAbility_PoisonShard_To_Enemy, 46},
        {"disease", &P::mAbility_Disease_To_Enemy, 49},
        {"health boost", &P::mAbility_CreatureHealthBoost, 52},
        {"health regen", &P::mAbility_CreatureHealthRegen, 55},
        {"health boost all", &P::mAbility_CreatureHealthBoostAll, 58},
        {"health regen all", &P::mAbility_CreatureHealthRegenAll, 61},
        {"attack boost all", &P::mAbility_CreatureAttackBoostAll, 64},
        {"defence boost all", &P::mAbility_CreatureDefenceBoostAll, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.set->mData.size(), 3u);
        // Tiers count from 0 here, so fire ball, with first 16, must give 16, 17 and 18.
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(id(c.set->resolve(t)), c.first + t);
    }
}

TEST_F(ProjectileTable, WorkedRows) {
    load();
    // Fire ball tier 1: its own fire hit, with 0.8 of it on the magical element.
    const cProjectileData* fire = P::mAbility_FireBall.resolve(0);
    // Asserted and not just expected, since the lines below read through it.
    ASSERT_TRUE(fire->mCombat_HitData);
    EXPECT_FLOAT_EQ(fire->mCombat_HitData->mElementStats_Attack.mStat[2], 5.5f);
    // The magical share is derived from the fire hit: 5.5 * 0.8 = 4.4.
    EXPECT_FLOAT_EQ(fire->mCombat_HitData->mElementStats_Attack.mStat[1], 4.4f);
    EXPECT_EQ(fire->mCombat_Element, DBElementBH::rFire);
    EXPECT_EQ(fire->mAppearance_Spine_SkinName_CanBeNull, "0");
    ASSERT_TRUE(fire->mAppearance_Spine_ExtraAnimation);
    EXPECT_EQ(fire->mAppearance_Spine_ExtraAnimation->mAnimName, "sub_Idle");
    EXPECT_TRUE(fire->mAppearance_Spine_ExtraAnimation->mLooped);
    EXPECT_EQ(fire->mAppearance_Spine_ExtraAnimation->mTrackIndex, 1);
    EXPECT_FALSE(fire->mBehaviour_Homing_FollowDirection);
    // Tiers of one spell can differ in behaviour and not just in strength: the first fire ball
    // does not follow its direction, the second does.
    EXPECT_TRUE(P::mAbility_FireBall.resolve(1)->mBehaviour_Homing_FollowDirection);
    // One shared clip record: applied by many rows, never copied.
    EXPECT_EQ(fire->mAppearance_Spine_ExtraAnimation,
              P::mAbility_DarkVoid.resolve(2)->mAppearance_Spine_ExtraAnimation);
    // Poison, disease and every player row hand over the weapon's hit: none of their own.
    for (const cProjectileData_Container* s :
         {&P::mAbility_PoisonShard_To_Enemy, &P::mAbility_Disease_To_Enemy, &P::mScriptedAttack_WeaponBurst,
          &P::mCombatData_Player_Melee1H, &P::mCombatData_Player_Bow, &P::mCombatData_Player_MagicStaff})
        for (const cProjectileData* r : s->mData)
            EXPECT_FALSE(r->mCombat_HitData) << r->mIndexInContainer;
    // The guards strike with their own weight.
    EXPECT_FLOAT_EQ(P::mCombatData_Guard_Melee.resolve(0)->mCombat_HitData->mElementStats_Attack.mStat[0], 345);
    // Each guard row has its own hit, so the second swing gets its extra 25 from its own physical
    // value and not from a multiplier on the first.
    EXPECT_FLOAT_EQ(P::mCombatData_Guard_Melee.resolve(1)->mCombat_HitData->mElementStats_Attack.mStat[0], 370);
    EXPECT_FLOAT_EQ(P::mCombatData_Guard_Archer.resolve(0)->mCombat_DamageMult, 0.7f);
    // The third one-handed swing hits harder; the second polearm and dagger swings lighter.
    EXPECT_FLOAT_EQ(P::mCombatData_Player_Melee1H.resolve(2)->mCombat_DamageMult, 1.12f);
    EXPECT_FLOAT_EQ(P::mCombatData_Player_Polearm.resolve(1)->mCombat_DamageMult, 0.6f);
    EXPECT_FLOAT_EQ(P::mCombatData_Player_Dagger.resolve(1)->mCombat_DamageMult, 0.6f);
    EXPECT_FLOAT_EQ(P::mCombatData_Player_Dagger_DualWield.resolve(3)->mCombat_DamageMult, 0.7f);
    // Revive may touch the fallen; the heals show their numbers.
    EXPECT_TRUE(P::mAbility_Revive.resolve(1)->mBehaviour_CanHitDeadEntities);
    EXPECT_TRUE(P::mAbility_CreatureHealthBoost.resolve(0)->mProcess_Action_OnHitEntity);
    // The dark void never lands inside a wall; the dark spite does not look.
    EXPECT_TRUE(P::mAbility_DarkVoid.resolve(2)->mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall);
    // The two dark spells differ in this flag at the same tier, so it is set per spell and cannot
    // be taken from the element.
    EXPECT_FALSE(P::mAbility_DarkSpite.resolve(2)->mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall);
    EXPECT_FLOAT_EQ(P::mAbility_DarkVoid.resolve(2)->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxY, 0.9f);
    // The ice ball's tint is the white of the palette.
    ASSERT_TRUE(P::mAbility_IceBall.resolve(0)->mAppearance_SpriteColorOverride);
    EXPECT_FLOAT_EQ(P::mAbility_IceBall.resolve(0)->mAppearance_SpriteColorOverride->g(), cColor::mColor_White.g());
    // The map objects' shot: physical 170, lives 3 seconds.
    EXPECT_FLOAT_EQ(DBProjectile::mDefaultProjectileData_MapObject->mCombat_HitData->mElementStats_Attack.mStat[0],
                    170);
    EXPECT_FLOAT_EQ(DBProjectile::mDefaultProjectileData_MapObject->mBehaviour_Lifespan, 3);
    EXPECT_EQ(P::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone.mSlotName, "earthQuake_00");
}

TEST_F(ProjectileTable, BuilderPresetsByBaseType) {
    load();
    struct Case {
        // The field given is the lifespan handed to the builder. The three after it are what the
        // finished row must hold.
        int baseType;
        float given, lifespan, forwards;
        bool defaultSprite;
    };
    // A lifespan of -1 asks for the preset of the base type: 0.15 for the unseen melee box and
    // mining, 4 for the two ranged types. A positive one is kept, as 0.1 and 2 are here, except
    // for the enemy leap, where 3 is given and the row still gets 1.
    const Case cases[] = {
        {DBProjectile::BASETYPE_ENEMY_LEAP, 3, 1, 0.05f, false},
        {DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, -1, 0.15f, 0.15f, false},
        {DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, 0.1f, 0.1f, 0.15f, false},
        {DBProjectile::BASETYPE_MINING, -1, 0.15f, 0.15f, false},
        {DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, -1, 4, 0.02f, true},
        {DBProjectile::BASETYPE_PLAYER_RANGED_UNIQUEPREFAB, -1, 4, 0.02f, true},
        {DBProjectile::BASETYPE_ITEMBASED, 2, 2, 0.08f, true},
        {DBProjectile::BASETYPE_FISHING, 2, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseType);
        // An empty template path goes in, which is why the last check of the loop finds the
        // default entry. That entry exists because load() ran first.
        cProjectileData* r = P::crVM3("", nullptr, c.baseType, false, 1, false, false, false, c.given, 0, 1, 0, 0,
                                      false, 0, false, false, false, false, "", nullptr, nullptr, false);
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->mBehaviour_Lifespan, c.lifespan);
        EXPECT_FLOAT_EQ(r->mBehaviour_ProjectForwardsOnCreation_ByAmount, c.forwards);
        EXPECT_EQ(r->mAppearance_UseDefaultSpriteIfNoneSpecified, c.defaultSprite);
        // No template: the pool of the default one.
        EXPECT_EQ(r->mUniquePrefabData, DBProjectile::mUniquePrefabData[0].get());
    }
}

TEST_F(ProjectileTable, AMissingTemplateIsOneLineAndTheDefaultEntry) {
    load();
    // Taken from a complete load, to show afterwards that a missing template costs no row.
    const int total = DBProjectile::mTotal;
    // Resets and refills the table with one name left out. The element and status tables stay as
    // they are, and the log now holds the lines of this second load.
    load({"projectileIceBall"});
    int missing = 0;
    for (const auto& l : log.lines)
        if (l.second.find("PROJECTILE - prefab is null! path=") == 0) {
            // Counted apart from the text check, so that a repeated line fails the test as well as
            // a wrong path.
            ++missing;
            EXPECT_EQ(l.second, "PROJECTILE - prefab is null! path=Prefab/VM3/projectile/projectileIceBall");
        }
    // The ice ball set has three rows with this template, so a count of 1 means the miss is
    // reported once per template and not once per row.
    EXPECT_EQ(missing, 1);
    for (const cProjectileData* r : P::mAbility_IceBall.mData)
        EXPECT_EQ(r->mUniquePrefabData, DBProjectile::mUniquePrefabData[0].get());
    // Everything else stands as before.
    EXPECT_EQ(DBProjectile::mTotal, total);
    // The ice storm follows the ice ball directly, so its first id would be the first to move if a
    // row had been dropped.
    EXPECT_EQ(id(P::mAbility_IceStorm.resolve(0)), 25);
    EXPECT_NE(P::mAbility_IceStorm.resolve(0)->mUniquePrefabData, DBProjectile::mUniquePrefabData[0].get());
}

TEST_F(ProjectileTable, SwingSequencesBySeededDraws) {
    load();
    // Fixes the sequence so that the shares below come out the same on each run. A change in how
    // many draws a pick takes gives other counts, but with 6000 picks the spread is about 0.006,
    // well inside the 0.03 allowed.
    pf::Random::global().seed(55);
    constexpr int N = 6000;
    // One-handed: never the same swing twice; after 72 the next row in the set twice as often as the other.
    std::map<int, int> after72;
    for (int i = 0; i < N; ++i) {
        cProjectileData* got = nullptr;
        // The last argument is the swing before this one. It is row 72 on each pass, so the loop
        // measures what follows that one row and not a running combo.
        ASSERT_TRUE(P::mCombatData_Player_Melee1H.resolve(got, true, false, P::mCombatData_Player_Melee1H.resolve(0)));
        ++after72[id(got)];
    }
    // Uses count() because indexing the map would insert 72 with a zero and hide the difference
    // between absent and present.
    EXPECT_EQ(after72.count(72), 0u);
    // Two to one over 6000 picks is about 4000 times row 73 and 2000 times row 74.
    EXPECT_NEAR(after72[73] / double(N), 2.0 / 3, 0.03);
    EXPECT_NEAR(after72[74] / double(N), 1.0 / 3, 0.03);
    // Bare hands: each taken half the times the walk reaches it, the default 70 when both rolls fail
    // (1/2 * 1/2 + 1/2 * 1/4 + 1/4 = 5/8).
    std::map<int, int> bare;
    for (int i = 0; i < N; ++i) {
        cProjectileData* got = nullptr;
        // No swing came before, so the walk may begin at either row. That is the 1/2 in front of
        // the first two terms above.
        ASSERT_TRUE(P::mCombatData_Player_DefaultNoWeaponFound.resolve(got, true, false, nullptr));
        ++bare[id(got)];
    }
    EXPECT_NEAR(bare[70] / double(N), 5.0 / 8, 0.03);
    // Row 71 gets the same two terms but not the default's share: 1/2 * 1/2 + 1/2 * 1/4 = 3/8.
    EXPECT_NEAR(bare[71] / double(N), 3.0 / 8, 0.03);
    // A bow's melee pick finds only its ranged row, through the set's default.
    cProjectileData* shot = nullptr;
    ASSERT_TRUE(P::mCombatData_Player_Bow.resolve(shot, true, false, nullptr));
    EXPECT_EQ(id(shot), 96);
    // Hands the last shot back as the swing before. In a set with a single row the repeat is
    // allowed, where the one-handed set above never gives one.
    ASSERT_TRUE(P::mCombatData_Player_Bow.resolve(shot, true, false, shot));
    EXPECT_EQ(id(shot), 96);
    // The fishing rod has nothing to swing.
    EXPECT_FALSE(P::mCombatData_Player_Fishing.resolve(shot, true, false, nullptr));
}

TEST(ProjectileTableSeams, TheAbilityTableFiresTheseRowsByTier) {
    // Comes before the tables are built, so the rows the abilities link to are the ones resolved
    // below and not leftovers of an earlier test.
    DBProjectile::resetAllForTest();
    abilitytest::AbilityTables tables;
    using A = DBAbilityBH;
    struct Case {
        const cAbilityData* ability;
        const cProjectileData* row;
    };
    // The names count tiers from 1 and resolve() from 0, so the third fire ability links to
    // position 2. Revive has two rows for three abilities, and its second and third share the last
    // one.
    for (const Case& c :
         {Case{A::mAOEStun1, P::mAbility_StunWave.resolve(0)}, Case{A::mRevive1, P::mAbility_Revive.resolve(0)},
          Case{A::mRevive2, P::mAbility_Revive.resolve(1)}, Case{A::mRevive3, P::mAbility_Revive.resolve(1)},
          Case{A::mProjectile_Fire3, P::mAbility_FireBall.resolve(2)},
          Case{A::mAOE_Ice2, P::mAbility_IceStorm.resolve(1)},
          Case{A::mProjectilePoison_1, P::mAbility_PoisonShard_To_Enemy.resolve(0)},
          Case{A::mCreatureDefenceBoostAll3, P::mAbility_CreatureDefenceBoostAll.resolve(2)}}) {
        ASSERT_NE(c.ability, nullptr);
        ASSERT_NE(c.row, nullptr);
        // Compares addresses: the ability has to point at the table's own row, and an equal copy
        // would fail.
        EXPECT_EQ(c.ability->mLinkedProjectileData, c.row) << c.row->mIndexInContainer;
    }
}

// Every template, skin, clip and attachment name the finished rows use is in the built pack.
TEST(ProjectileTablePack, TheRowsNamesAreInThePack) {
    // The root is set and the cache emptied before the first skeleton is asked for, so that the
    // three below come from the built pack and not from what an earlier test loaded.
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::SkeletonData::clearCache();
    pf::Templates::reset();
    cProjectileTemplates::registerAll();
    DBProjectile::resetAllForTest();
    DBElementBH elements;
    elements.loadDatabase();
    DBStatusBH statuses;
    // Elements and statuses go in before the projectile table, the same order the fixture keeps.
    statuses.loadDatabase();
    DBProjectileBH table;
    table.loadDatabase();
    const pf::SkeletonData* human = pf::SkeletonData::load("Skeletons/human");
    const pf::SkeletonData* spell = pf::SkeletonData::load(std::string(cProjectileTemplates::SKELETON_SPELL));
    const pf::SkeletonData* stone = pf::SkeletonData::load(std::string(cProjectileTemplates::SKELETON_EARTHQUAKESTONE));
    // A name missing from the pack is marked by the placeholder flag and not by a null pointer.
    // Stopping here keeps the lookups below from failing row by row for that one cause.
    ASSERT_FALSE(human->placeholder);
    ASSERT_FALSE(spell->placeholder);
    ASSERT_FALSE(stone->placeholder);
    // The skeleton a template plays, by its kind; the other kinds play none.
    auto skeletonOf = [&](const std::string& prefab) -> const pf::SkeletonData* {
        // Rebuilds the full path of each table entry to match it with the prefab path a row
        // carries. A template without a skeleton and an unknown path both give null, which matters
        // just to rows that name a skin, clip or slot.
        for (const auto& e : cProjectileTemplates::TABLE)
            if (std::string(cSpawnManager::RESOURCEPATH_PROJECTILES) + std::string(e.name) == prefab)
                return e.kind == cProjectileTemplates::Kind::Skeleton     ? spell
                       : e.kind == cProjectileTemplates::Kind::EarthQuake ? stone
                                                                          : nullptr;
        return nullptr;
    };
    std::set<std::string> templates;
    // Runs to the end of the table, so the enemy rows after FINISHED_ROWS are checked too.
    for (int i = 0; i < DBProjectile::mTotal; ++i) {
        const cProjectileData* r = DBProjectile::get(i);
        SCOPED_TRACE(i);
        const std::string& prefab = r->mUniquePrefabData->mPrefab;
        templates.insert(prefab);
        EXPECT_TRUE(pf::Templates::exists(prefab)) << prefab;
        // An empty name means the row plays nothing on the attacker. Other names are looked up on
        // the human skeleton, whoever uses the row.
        if (!r->mAppearance_LinkedEntityAnimationName.empty()) {
            EXPECT_NE(human->findAnimation(r->mAppearance_LinkedEntityAnimationName), nullptr)
                << r->mAppearance_LinkedEntityAnimationName;
        }
        const pf::SkeletonData* rig = skeletonOf(prefab);
        // Having no skin is stored as an empty string, so the test is on emptiness. A row that
        // does name one must use a template with a skeleton.
        if (!r->mAppearance_Spine_SkinName_CanBeNull.empty()) {
            ASSERT_NE(rig, nullptr) << prefab << " shows skin " << r->mAppearance_Spine_SkinName_CanBeNull;
            EXPECT_NE(rig->findSkin(r->mAppearance_Spine_SkinName_CanBeNull), nullptr)
                << prefab << " " << r->mAppearance_Spine_SkinName_CanBeNull;
        }
        if (r->mAppearance_Spine_ExtraAnimation) {
            ASSERT_NE(rig, nullptr) << prefab;
            EXPECT_NE(rig->findAnimation(r->mAppearance_Spine_ExtraAnimation->mAnimName), nullptr);
        }
        // A placed area swaps one slot of its own skeleton to one of its names.
        if (r->mNPCSpell_SpineAttachmentNames_Special_EfficientSlot) {
            ASSERT_NE(rig, nullptr) << prefab;
            const int slot = rig->findSlot(r->mNPCSpell_SpineAttachmentNames_Special_EfficientSlot->mSlotName);
            // findSlot() answers with an index, negative when the name is unknown, and the index
            // is used for the attachment lookups that follow.
            ASSERT_GE(slot, 0) << prefab;
            pf::Skeleton sk(rig);
            for (const std::string& n : r->mNPCSpell_SpineAttachmentNames_Special)
                EXPECT_NE(sk.getAttachment(slot, n), nullptr) << prefab << " " << n;
        }
    }
    // The rows have to use exactly as many templates as the capacity. A row that brings in a new
    // template needs TEMPLATES_CAPACITY raised with it.
    EXPECT_EQ(templates.size(), static_cast<size_t>(P::TEMPLATES_CAPACITY));
    // The player's earthquake swaps the stone slot to its own three pictures.
    const int slot = stone->findSlot(DBProjectileBH::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone.mSlotName);
    EXPECT_GE(slot, 0);
    pf::Skeleton s(stone);
    for (const std::string& n : DBProjectileBH::mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names)
        EXPECT_NE(s.getAttachment(slot, n), nullptr) << n;
    // The cache and the root are shared by the program, so both are emptied again and later tests
    // do not see this pack.
    pf::SkeletonData::clearCache();
    pf::Resources::setRoot("");
}

// The item table keeps the weapon sets before this table fills them: the rows a sword swings are still these.
TEST(ProjectileTableSeams, WeaponsKeepTheSetsTheTableFillsAfterThem) {
    cLanguage::init();
    pf::Templates::reset();
    cProjectileTemplates::registerAll();
    DBProjectile::resetAllForTest();
    DBElementBH elements;
    elements.loadDatabase();
    DBItemBH items;
    // Runs before the projectile load on purpose: the weapons can keep just the address of a set
    // at this point. Loaded the other way round, the test would no longer show that rows added
    // later are seen through that address.
    items.loadDatabase();
    DBStatusBH statuses;
    statuses.loadDatabase();
    DBProjectileBH table;
    table.loadDatabase();
    struct Case {
        const cItemData* weapon;
        const cProjectileData_Container* set;
        const cProjectileData_Container* dualWield;
        int first;
    };
    // The sword has a second set for two weapons, starting from the same one-handed kind, while
    // the bow must have none, hence the null.
    for (const Case& c :
         {Case{DBItemBH::rIron_Sword, &P::mCombatData_Player_Melee1H, &P::mCombatData_Player_Melee1H_DualWield, 72},
          Case{DBItemBH::rOak_ShortBow, &P::mCombatData_Player_Bow, nullptr, 96}}) {
        ASSERT_NE(c.weapon, nullptr);
        SCOPED_TRACE(c.first);
        EXPECT_EQ(c.weapon->mCombat_BaseProjectileDataContainer, c.set);
        EXPECT_EQ(c.weapon->mCombat_BaseProjectileDataContainer_WhenDualWielding, c.dualWield);
        // Shows that the rows arrived through the pointer the item kept, and guards the resolve(0)
        // below, which needs a first row to read from.
        ASSERT_FALSE(c.weapon->mCombat_BaseProjectileDataContainer->mData.empty());
        EXPECT_EQ(c.weapon->mCombat_BaseProjectileDataContainer->resolve(0)->mIndexInContainer, c.first);
    }
}
