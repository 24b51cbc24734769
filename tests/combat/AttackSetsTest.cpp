/*
 * Checks the data side of attacks: how a set of projectile rows picks one of them, how rows and
 * prefab pools fill the static DBProjectile tables, what the content table loads, and how weapon
 * hit data is copied. Rows are made with DBProjectile::cr and grouped in
 * cProjectileData_Container, which works out its melee and ranged defaults and falls back to them
 * when no roll succeeds. The tables are static, so the AttackSets fixture sizes them anew before
 * each of its tests. The last test works on hit data alone and needs no tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "support/LogCapture.h"

namespace {
const std::string DEFAULT_TEMPLATE = "Prefab/VM3/projectile/projectile";

// Registers a row and returns what cr wrote to its first argument. Only the four values the tests
// vary are parameters; the rest stay fixed. Once the table is full cr writes null there, so this
// returns null too.
cProjectileData* row(const std::string& prefab, int baseType, bool ranged, float probability) {
    cProjectileData* r = nullptr;
    DBProjectile::cr(r, prefab, baseType, ranged, probability, false, true, true, 1, 0, 1, 0, 0, 0, false, 0, false,
                     false, false, true, false, "com_Melee1", nullptr, nullptr, false);
    return r;
}

class AttackSets : public ::testing::Test {
protected:
    void SetUp() override {
        // Leaves the tables with room for 430 rows and 100 pools and with only the default
        // template's pool in place. The pool count of 2 and the capacity loops further down rely
        // on that start.
        DBProjectile::setArraySize(430, 100, DEFAULT_TEMPLATE);
        pf::Random::global().seed(11);
    }
};
} // namespace

// The defaults are settled when the set is built. Among melee rows 0.8 beats the 0.3 that comes
// first; between two ranged rows of 0.5 the order decides.
TEST_F(AttackSets, DefaultsAreTheMostProbableOfEachKindAndOnlyBaseTypeFourIsRanged) {
    cProjectileData* meleeLow = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.3f);
    cProjectileData* meleeHigh = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.8f);
    cProjectileData* ranged1 = row("", DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 0.5f);
    cProjectileData* ranged2 = row("", DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 0.5f);
    cProjectileData* playerRanged = row("", DBProjectile::BASETYPE_PLAYER_RANGED_UNIQUEPREFAB, true, 0.9f);
    cProjectileData_Container set({meleeLow, ranged1, meleeHigh, ranged2});
    EXPECT_EQ(set.mDefaut_Melee, meleeHigh);
    // On a tie the earlier row stays.
    EXPECT_EQ(set.mDefault_Ranged, ranged1);
    EXPECT_TRUE(set.mContainsRanged);
    // A player's own ranged template counts as melee for the defaults and the AI's shooting test.
    cProjectileData_Container bow({playerRanged});
    // The row was registered with ranged set to true and still becomes the melee default, so it is
    // the base type that sorts rows here and not that flag.
    EXPECT_EQ(bow.mDefaut_Melee, playerRanged);
    EXPECT_FALSE(bow.mContainsRanged);
}

// Goes through the pick's outcomes: alternating rows, a lone row repeated, all rolls failing, and
// a kind the set does not have. In these calls the third argument asks for ranged or melee and the
// last is the previous attack.
TEST_F(AttackSets, TheWeightedPickSkipsThePreviousRowAndFallsBackToTheDefault) {
    cProjectileData* a = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 1);
    cProjectileData* b = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 1);
    cProjectileData* r = row("", DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 1);
    cProjectileData_Container two({a, b, r});
    // Starting from a, the pick skips a and takes b, then skips b and takes a, and so on. With
    // probability 1 no roll fails, so the default cannot bring the previous row back.
    cProjectileData* previous = a;
    for (int i = 0; i < 50; ++i) {
        cProjectileData* got = nullptr;
        ASSERT_TRUE(two.resolve(got, true, false, previous));
        // Two melee rows of probability 1 take turns; the ranged row is never taken for melee.
        EXPECT_NE(got, previous);
        EXPECT_NE(got, r);
        previous = got;
    }
    // A single melee row that was the previous attack: the pick skips it and the default is that same row.
    cProjectileData_Container one({a, r});
    cProjectileData* got = nullptr;
    EXPECT_TRUE(one.resolve(got, true, false, a));
    EXPECT_EQ(got, a);
    // Rolls that all fail fall back to the default of the asked kind.
    cProjectileData* never = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0);
    cProjectileData_Container failing({never});
    EXPECT_TRUE(failing.resolve(got, true, false, nullptr));
    EXPECT_EQ(got, never);
    // A set of base-type-4 rows only has no melee default: a melee request fails.
    cProjectileData_Container rangedOnly({r});
    // got still holds the row from the check above; it is cleared so that the null check shows the
    // failed request wrote nothing.
    got = nullptr;
    EXPECT_FALSE(rangedOnly.resolve(got, true, false, nullptr));
    EXPECT_EQ(got, nullptr);
    // The same set answers a ranged request, so the failure above comes from the kind asked for
    // and not from the set.
    EXPECT_TRUE(rangedOnly.resolve(got, true, true, nullptr));
    EXPECT_EQ(got, r);
}

TEST_F(AttackSets, ProbabilitiesWeighTheRowsThatPassTheRangedTest) {
    cProjectileData* often = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.9f);
    cProjectileData* rarely = row("", DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE, false, 0.1f);
    cProjectileData_Container set({often, rarely});
    std::map<cProjectileData*, int> counts;
    for (int i = 0; i < 2000; ++i) {
        cProjectileData* got = nullptr;
        // Passing null as the previous attack keeps both rows in every pick; a remembered row
        // would be skipped and the shares would even out.
        ASSERT_TRUE(set.resolve(got, true, false, nullptr));
        ++counts[got];
    }
    EXPECT_GT(counts[often], 1600);
    EXPECT_GT(counts[rarely], 40);
}

// On an empty set the return value tells only whether the output is non-null: false with null
// going in, true with a row already there. A caller has to clear its pointer first if it wants to
// know whether the set supplied something.
TEST_F(AttackSets, TheNpcSpellPickLeavesItsOutputAloneOnAnEmptySet) {
    cProjectileData* a = row("", DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 1);
    cProjectileData_Container empty;
    cProjectileData* got = nullptr;
    EXPECT_FALSE(empty.resolve_AsNPCSpell(got, 10));
    got = a;
    EXPECT_TRUE(empty.resolve_AsNPCSpell(got, 10));
    EXPECT_EQ(got, a);
    // An index beyond the rows gives null instead of reading past the end.
    EXPECT_EQ(empty.resolve(3), nullptr);
}

// Builds hit data with 40 damage and a multiplier of 0.5 for three elements and looks at two
// places: the element's own and index 1, the magical one.
TEST_F(AttackSets, HitDataBuildersFollowTheElement) {
    DBElementBH elements;
    elements.loadDatabase();
    struct Case {
        cElementData* element;
        int id;
        float wantMagical, wantMagicalMult;
    };
    // Fire also puts four fifths into the magical place: 40 * 0.8 = 32 and 0.5 * 0.8 = 0.4.
    // Physical adds nothing there. Magical is that place itself and keeps its plain 40 and 0.5,
    // with no extra share on top.
    for (const Case& c : {Case{DBElementBH::rFire, 2, 32, 0.4f}, Case{DBElementBH::rPhysical, 0, 0, 0},
                          Case{DBElementBH::rMagical, 1, 40, 0.5f}}) {
        SCOPED_TRACE(c.id);
        cProjectileData* r = row("", DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 1);
        r->crHitData(c.element, 40, 0.5f);
        ASSERT_TRUE(r->mCombat_HitData);
        const cElementStats& s = r->mCombat_HitData->mElementStats_Attack;
        EXPECT_FLOAT_EQ(s.mStat[c.id], 40);
        EXPECT_FLOAT_EQ(s.mStat_MULT[c.id], 0.5f);
        EXPECT_FLOAT_EQ(s.mStat[1], c.wantMagical);
        EXPECT_FLOAT_EQ(s.mStat_MULT[1], c.wantMagicalMult);
        EXPECT_EQ(r->mCombat_Element, c.element);
    }
    cProjectileData* r = row("", 1, true, 1);
    // The order is minimum and maximum for x, then minimum and maximum for y. Setting the offsets
    // also switches the random offset on, which the last check confirms.
    r->setSpawningOffset(0.2f, 0.6f, 0.14f, 0.45f, false);
    EXPECT_FLOAT_EQ(r->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinX, 0.2f);
    EXPECT_FLOAT_EQ(r->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxX, 0.6f);
    EXPECT_FLOAT_EQ(r->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinY, 0.14f);
    EXPECT_FLOAT_EQ(r->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxY, 0.45f);
    EXPECT_TRUE(r->mSpawning_RandomOffset_Enabled);
}

// Looks at sharing first and then at both limits. The order matters: the pool count of 2 holds
// only before the loops fill the tables.
TEST_F(AttackSets, TemplatesShareOnePoolAndTheCapacitiesRefuseWithOneLine) {
    cProjectileData* a = row("Prefab/VM3/projectile/projectile_Missile", 1, true, 1);
    cProjectileData* b = row("Prefab/VM3/projectile/projectile_Missile", 1, true, 1);
    cProjectileData* c = row("", 3, false, 1);
    // Two rows that name the same template point to one pool object, so their projectiles come out
    // of the same 10.
    EXPECT_EQ(a->mUniquePrefabData, b->mUniquePrefabData);
    EXPECT_EQ(a->mUniquePrefabData->mMapPresenter_Projectile.size(), 10u);
    // This row uses entry 0, the pool of the default template, which is larger at 60 projectiles.
    EXPECT_EQ(c->mUniquePrefabData, DBProjectile::mUniquePrefabData[0].get());
    EXPECT_EQ(c->mUniquePrefabData->mMapPresenter_Projectile.size(), 60u);
    EXPECT_EQ(DBProjectile::mUniquePrefabData_Total, 2);
    // Valid indices run from 0 to 429, so 430 is the first one past the end. getSafe answers null
    // on both sides of the range.
    EXPECT_EQ(DBProjectile::getSafe(430), nullptr);
    EXPECT_EQ(DBProjectile::getSafe(-1), nullptr);
    EXPECT_EQ(DBProjectile::getSafe(a->mIndexInContainer), a);

    // Two pools exist, so this adds 98 more under distinct names and reaches the limit of 100.
    for (int i = DBProjectile::mUniquePrefabData_Total; i < 100; ++i)
        ASSERT_NE(DBProjectile::uniquePrefab_ResolveFromPrefab("t" + std::to_string(i), 1), nullptr);
    // Capturing starts only now, after the pools are full, so that the count at the end covers the
    // refusals alone.
    testsupport::LogCapture log;
    EXPECT_EQ(DBProjectile::uniquePrefab_ResolveFromPrefab("one too many", 1), nullptr);
    // Rows can still be added although no pool is free, because these use the default pool that
    // already exists.
    while (DBProjectile::mTotal < 430)
        row("", 3, false, 1);
    // Starts with a valid row, so that the null found afterwards proves cr overwrote it when it
    // refused.
    cProjectileData* out = a;
    EXPECT_EQ(DBProjectile::cr(out, "", 3, false, 1, false, true, true, 1, 0, 1, 0, 0, 0, false, 0, false, false, false,
                               true, false, "", nullptr, nullptr, false),
              nullptr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(DBProjectile::mTotal, 430);
    // One line for the refused pool and one for the refused row; a second line from either would
    // break the count.
    EXPECT_EQ(log.lines.size(), 2u);
}

// Loads the real content and pins the facts other code builds on: table sizes, the places of the
// default rows and the number of rows in each set.
TEST_F(AttackSets, TheContentTableFillsItsDefaultsAndSetsWithinItsCapacity) {
    // Clears the sizes made by the fixture, so the 430 and 100 checked below come from
    // loadDatabase itself.
    DBProjectile::resetAllForTest();
    DBElementBH elements;
    elements.loadDatabase();
    DBProjectileBH table;
    testsupport::LogCapture log;
    table.loadDatabase();
    EXPECT_EQ(DBProjectile::mData.size(), 430u);
    EXPECT_EQ(DBProjectile::mUniquePrefabData.size(), 100u);
    EXPECT_GE(DBProjectile::mTotal, 103);
    // These indices follow from the order in which the content creates its rows. A row inserted
    // near the front shifts them, along with the 5 and the 96 checked further down.
    EXPECT_EQ(DBProjectile::mDefaultProjectileData_MapObject->mIndexInContainer, 0);
    EXPECT_EQ(DBProjectile::mDefaultProjectileData_EnemyMelee->mIndexInContainer, 1);
    EXPECT_EQ(DBProjectile::mDefaultProjectileData_EnemyLeap->mIndexInContainer, 4);
    EXPECT_EQ(DBProjectileBH::mCombatData_Player_DefaultNoWeaponFound.mData.size(), 2u);
    EXPECT_FALSE(DBProjectileBH::mCombatData_Player_DefaultNoWeaponFound.mContainsRanged);
    EXPECT_TRUE(DBProjectileBH::mCombatData_Player_Fishing.mData.empty());
    EXPECT_EQ(DBProjectileBH::mCombatData_Player_Bow.mDefaut_Melee->mIndexInContainer, 96);
    EXPECT_EQ(DBProjectileBH::mCombatData_Default.mDefaut_Melee, DBProjectileBH::mEnemy_Generic_Hit1);
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().second, "Database projectile BH loaded! Total=" + std::to_string(DBProjectile::mTotal));
    // The ability sets follow the default rows: three tiers each, two for revival, a set per tier of every school.
    using P = DBProjectileBH;
    // The default rows take places 0 to 4, so the first ability row lands on 5.
    EXPECT_EQ(P::mScriptedAttack_WeaponBurst.resolve(0)->mIndexInContainer, 5);
    for (const cProjectileData_Container* set : {&P::mScriptedAttack_WeaponBurst,
                                                 &P::mScriptedAttack_WeaponBurst_Arrow,
                                                 &P::mAbility_StunWave,
                                                 &P::mAbility_FireBall,
                                                 &P::mAbility_FireCircle,
                                                 &P::mAbility_IceBall,
                                                 &P::mAbility_IceStorm,
                                                 &P::mAbility_EarthRock,
                                                 &P::mAbility_DarkSpite,
                                                 &P::mAbility_DarkVoid,
                                                 &P::mAbility_LightPillar,
                                                 &P::mAbility_LightBanish,
                                                 &P::mAbility_PoisonShard_To_Enemy,
                                                 &P::mAbility_Disease_To_Enemy,
                                                 &P::mAbility_EarthQuake,
                                                 &P::mAbility_CreatureHealthBoost,
                                                 &P::mAbility_CreatureHealthRegen,
                                                 &P::mAbility_CreatureHealthBoostAll,
                                                 &P::mAbility_CreatureHealthRegenAll,
                                                 &P::mAbility_CreatureAttackBoostAll,
                                                 &P::mAbility_CreatureDefenceBoostAll})
        EXPECT_EQ(set->mData.size(), 3u);
    EXPECT_EQ(P::mAbility_Revive.mData.size(), 2u);
    EXPECT_TRUE(P::mAbility_FireBall.resolve(0)->mBehaviour_Homing_Enabled);
    EXPECT_FALSE(P::mAbility_FireCircle.resolve(0)->mBehaviour_Homing_Enabled);
    // Only the first tier of these four schools is looked at; it must not be empty, because the
    // checks after the loop resolve rows from two of them.
    for (const auto* school : {&P::de_NPCSpells_Fire, &P::de_NPCSpells_Healing, &P::de_NPCSpells_Summoner,
                               &P::de_NPCSpells_Generic_MidLevel})
        EXPECT_FALSE((*school)[0].mData.empty());
    EXPECT_EQ(P::de_NPCSpells_Healing[0].resolve(0)->mNPCSpell_ScriptedAttack_Conclusion,
              P::SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY);
    // The summoner's first tier ends with its summon.
    EXPECT_EQ(P::de_NPCSpells_Summoner[0].resolve(2)->mNPCSpell_ScriptedAttack_Conclusion,
              P::SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON);
}

// Copies one part of the hit data into another, with and without base statistics, and checks that
// the action records are kept for reuse. The size of mOnHitActions is the room available, while
// mOnHitActions_Total says how many records count.
TEST(WeaponHitData, PartsCopyWithBaseStatisticsAndPoolTheirActions) {
    cCombat_WeaponHitData_Sub from;
    from.addElementStat(0, 12);
    from.addElementStat_MULT(0, 0.5f);
    cAction heal(5, 1, 2.0f, nullptr, 0, 1, nullptr);
    for (int i = 0; i < 3; ++i)
        from.addOnHitAction(heal);
    // Starts with 2 places and grows by 4.
    EXPECT_EQ(from.mOnHitActions.size(), 6u);
    EXPECT_EQ(from.mOnHitActions_Total, 3);
    cElementStats base;
    base.mStat[0] = 10;
    base.mStat_MULT[0] = 0.25f;
    cCombat_WeaponHitData_Sub to;
    // The base is added to both kinds of value: 12 + 10 = 22 and 0.5 + 0.25 = 0.75.
    to.copy(from, &base);
    EXPECT_FLOAT_EQ(to.mElementStats_Attack.mStat[0], 22);
    EXPECT_FLOAT_EQ(to.mElementStats_Attack.mStat_MULT[0], 0.75f);
    EXPECT_EQ(to.mOnHitActions_Total, 3);
    // The copy has action records of its own, so changing or resetting one part leaves the other's
    // actions alone.
    EXPECT_NE(to.mOnHitActions[0].get(), from.mOnHitActions[0].get());
    // Remembers the record's address. reset() only sets the total to 0 and keeps the records,
    // which the comparison after the second copy relies on.
    cAction* pooled = to.mOnHitActions[0].get();
    to.reset();
    EXPECT_EQ(to.mOnHitActions_Total, 0);
    to.copy(from, nullptr);
    // A copy again reuses the records it already has.
    EXPECT_EQ(to.mOnHitActions[0].get(), pooled);
    // Without a base the value is the plain 12, and nothing of the earlier 22 remains.
    EXPECT_FLOAT_EQ(to.mElementStats_Attack.mStat[0], 12);
}
