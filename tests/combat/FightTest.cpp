/*
 * Checks single rules of projectile combat on a few hand-built entities, with no map loaded.
 * Before each test a fixture loads the elements, fixes the random seed and prepares the projectile
 * templates and pools. The tests then make a projectile row, launch a pooled projectile or a bare
 * one on the stack from it, and step it by hand or pass it straight to the hit and damage code.
 * Later tests leave flight aside and call the formulas directly on chosen stats. Hard mode and
 * timer speed are static state that outlives a test, so a test that changes them also sets them
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostileSides.h"
#include "combat/DBProjectile.h"
#include "combat/cAbilityData.h"
#include "combat/cCombatManager.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFactionData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "world/cMapPresenter.h"

namespace {
const std::string FOLDER = "Prefab/VM3/projectile/";

// The database's factory hands the new row back through the reference argument r. Tests vary only
// the prefab, whether the projectile ends on hitting an enemy, and the lifespan in seconds of game
// time. A row carries no attack until a test calls crHitData on it, and its behaviour flags can
// still be changed afterwards.
cProjectileData* row(const std::string& prefab, bool destroyOnEnemyHit, float lifespan) {
    cProjectileData* r = nullptr;
    DBProjectile::cr(r, prefab, DBProjectile::BASETYPE_ITEMBASED, true, 1, destroyOnEnemyHit, true, true, lifespan, 1,
                     1, 0, 0, 0, false, 0, false, false, false, true, false, "com_Ranged1", nullptr, nullptr, false);
    return r;
}

// Two factions, hostile to each other.
struct Sides {
    // live() hands entities the addresses of these bodies, so they sit in the fixture, which
    // outlasts the entities local to a test body.
    cFactionData players, monsters;
    cEntityData playerBody, monsterBody;
    Sides() { combattest::makeHostileSides(players, monsters, playerBody, monsterBody); }
};

class Fight : public ::testing::Test {
protected:
    Sides sides;
    DBElementBH elements;
    void SetUp() override {
        // The tests name elements through static pointers such as DBElementBH::rPhysical, so the
        // database has to be loaded before the first row gets its attack.
        elements.loadDatabase();
        // A fixed seed makes whatever is drawn from the global generator repeat from run to run,
        // whichever tests ran before.
        pf::Random::global().seed(3);
        // The camera's scope covers the test's few tiles, so flights end only by their own rules.
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
        cProjectileTemplates::registerAll();
        DBProjectile::setArraySize(430, 100, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
    }
    // Makes an entity ready to fight: active, with a body, and with current and total health both
    // at hp. It does not clear mIsDead, so a test that uses one entity for several cases does that
    // itself.
    void live(cEntity& e, cEntityData* body, float hp = 100) {
        e.mIsActive = true;
        e.mEntityData = body;
        e.mStatHP_ = hp;
        e.mStatTHP = hp;
    }
    // A projectile without a scene object: only its fields move.
    void start(cProjectile& p, cProjectileData* d, cEntity* source, cEntity* homing = nullptr,
               cMapObject* mo = nullptr) {
        // initFromNewData_ is not given the row, so a projectile that did not come from a pool
        // needs it set before that call.
        p.mProjectileData = d;
        cMapPosition at(10, 10, 0);
        // The 0 after the two null pointers is the start delay in seconds, so the projectile is
        // live at once. The delayed shot test passes 0.3 in the same place.
        p.initFromNewData_(nullptr, &at, {1, 0}, source, mo, 1, 1, 1, 1, nullptr, nullptr, 0, homing, false, 1, nullptr,
                           false);
    }
};
} // namespace

// ---- Live projectiles ---------------------------------------------------------------------------------------

TEST_F(Fight, APoolOfTenGrowsToEighteenAndReusesEndedProjectilesFirst) {
    // The pool belongs to the prefab and is reached through the row, so its counters can be read
    // directly.
    cProjectileData* d = row(FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE), true, 1);
    cUniquePrefabData* pool = d->mUniquePrefabData;
    std::vector<cProjectile*> flying;
    cMapPosition at(5, 5, 0);
    for (int i = 0; i < 10; ++i) {
        cProjectile* p = cProjectile::container_SpawnNew(d);
        ASSERT_NE(p, nullptr);
        p->initFromNewData_(nullptr, &at, {1, 0}, nullptr, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0, nullptr, false, 1,
                            nullptr, false);
        flying.push_back(p);
    }
    EXPECT_EQ(pool->mMapPresenter_Projectile.size(), 10u);
    cProjectile* eleventh = cProjectile::container_SpawnNew(d);
    // The array's size and the total differ on purpose: the eleventh request makes room for 18,
    // but only 11 projectiles are counted. Code walking the array should therefore stop at
    // mMapPresenterTotal, not at size().
    EXPECT_EQ(pool->mMapPresenter_Projectile.size(), 18u);
    EXPECT_EQ(pool->mMapPresenterTotal, 11);
    EXPECT_EQ(std::find(flying.begin(), flying.end(), eleventh), flying.end());
    // Ending a projectile returns it to the pool. The next request gets the very same object back,
    // and the total stays at 11 because nothing new was made.
    flying[3]->setActive(false);
    EXPECT_EQ(cProjectile::container_SpawnNew(d), flying[3]);
    EXPECT_EQ(pool->mMapPresenterTotal, 11);
    cProjectile::container_ClearAll();
    EXPECT_EQ(pool->mMapPresenterTotalInUse, 0);
    EXPECT_FALSE(flying[0]->mIsActive);
}

// The step handed to update_Fixed is unscaled and the timer multiplier is applied inside. At
// multiplier 1 a lifespan of 1.5 s takes about 75 steps of 0.02; at 0.5 it takes about 150, which
// is 3 s.
TEST_F(Fight, LifespanCountsGameTimeSoSlowMotionStretchesIt) {
    cProjectileData* d = row("", false, 1.5f);
    for (float mult : {1.0f, 0.5f}) {
        SCOPED_TRACE(mult);
        cGameTimer::mTimerMult_Generic = mult;
        cProjectile p;
        start(p, d, nullptr);
        // Holding the projectile still leaves its lifespan as the thing that ends it.
        p.mSpeedMult = 0;
        int steps = 0;
        // The bound of 1000 steps, far above the 150 expected, keeps a projectile that never ends
        // from hanging the test.
        while (p.mIsActive && steps < 1000) {
            p.update_Fixed(0.02f);
            ++steps;
        }
        // The tolerance is one step plus a little for rounding, since the end can only fall on a
        // whole step.
        EXPECT_NEAR(steps * 0.02f, 1.5f / mult, 0.021f);
    }
    // The multiplier is static, so later tests would run in slow motion without this.
    cGameTimer::mTimerMult_Generic = 1;
}

// The shot is launched with a delay of 0.3 s and stepped 16 times by 0.02, or 0.32 s, just past
// the delay. The row's lifespan of 2 s is far longer, so an end within those steps comes from the
// shooter's death and not from age.
TEST_F(Fight, ADelayedShotIsInvisibleWithoutColliderAndEndsWhenItsSourceDied) {
    cProjectileData* d = row(FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE), false, 2);
    cEntity shooter;
    live(shooter, &sides.monsterBody);
    cEntityPlaceholder ph;
    ph.mLinkedEntity = &shooter;
    ph.mCurrentFaction = &sides.monsters;
    shooter.mLinkedPlaceholder = &ph;
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        shooter.mIsDead = false;
        cProjectile* p = cProjectile::container_SpawnNew(d);
        ASSERT_NE(p, nullptr);
        cMapPosition at(4, 4, 0);
        p->initFromNewData_(nullptr, &at, {1, 0}, &shooter, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0.3f, nullptr, false,
                            1, nullptr, false);
        EXPECT_TRUE(p->mIsActive);
        // During the delay the projectile is already active and holds its place in the pool. A
        // scale of zero hides it and the disabled collider keeps it from touching anything.
        EXPECT_EQ(p->object()->localScale().x, 0);
        EXPECT_FALSE(p->mCollider->enabled());
        // The shooter dies after the launch but before the delay is over, so the check has to be
        // made while the shot waits, not only when it is requested.
        if (dies) shooter.mIsDead = true;
        for (int i = 0; i < 16; ++i)
            p->update_Fixed(0.02f);
        EXPECT_EQ(p->mIsActive, !dies);
        if (!dies) {
            EXPECT_GT(p->object()->localScale().x, 0);
            EXPECT_TRUE(p->mCollider->enabled());
        }
        // Gives the surviving shot back to the pool before the next round; in the other round it
        // has already ended.
        p->setActive(false);
    }
}

TEST_F(Fight, HomingDropsATargetThatIsNoLongerValid) {
    cEntity target;
    live(target, &sides.monsterBody);
    for (bool allowOthers : {false, true}) {
        SCOPED_TRACE(allowOthers);
        // A new row for each round keeps the changed homing flag from carrying over. The lifespan
        // of 5 s is far beyond the two steps taken, so age cannot end the flight.
        cProjectileData* d = row("", false, 5);
        d->mBehaviour_Homing_AllowHitOtherEntities = allowOthers;
        cProjectile p;
        target.mIsDead = false;
        start(p, d, nullptr, &target);
        // The first step, with a living target, shows that homing holds on to a valid target; only
        // then does the target die.
        p.update_Fixed(0.02f);
        EXPECT_EQ(p.mHomingOnly_TargetEntity, &target);
        target.mIsDead = true;
        p.update_Fixed(0.02f);
        EXPECT_EQ(p.mHomingOnly_TargetEntity, nullptr);
        // Without leave to hit others the flight ends with its target.
        EXPECT_EQ(p.mIsActive, allowOthers);
    }
}

TEST_F(Fight, TheGracefulEndWaitsForParticlesOrTheSkeletonOrNeither) {
    struct Case {
        std::string_view templ;
        bool activeAfterEnd;
    };
    for (const Case& c :
         {Case{cProjectileTemplates::TEMPLATE_PARTICLES, true}, Case{cProjectileTemplates::TEMPLATE_DEFAULT, false}}) {
        SCOPED_TRACE(std::string(c.templ));
        cProjectileData* d = row(FOLDER + std::string(c.templ), false, 1);
        cProjectile* p = cProjectile::container_SpawnNew(d);
        ASSERT_NE(p, nullptr);
        cMapPosition at(4, 4, 0);
        p->initFromNewData_(nullptr, &at, {1, 0}, nullptr, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0, nullptr, false, 1,
                            nullptr, false);
        // With a particle system the projectile stays active so that the last particles can fade,
        // but its collider goes off at once and it can no longer hit. Without one it ends
        // immediately.
        p->setActive_False_WaitForParticleToStopIfHasParticleSystem();
        EXPECT_EQ(p->mIsActive, c.activeAfterEnd);
        // The default template has no particles to wait for, so its case is finished here.
        if (!p->mParticleSystem) continue;
        EXPECT_TRUE(p->mIsWaitingForParticleToEnd);
        EXPECT_FALSE(p->mCollider->enabled());
        // The platform's stop notice, once the last particle is gone, ends it.
        for (int i = 0; i < 200 && p->mIsActive; ++i)
            p->mParticleSystem->simulate(0.02f);
        EXPECT_FALSE(p->mIsActive);
    }
}

TEST_F(Fight, TheWallCheckerStopsItsProjectile) {
    cProjectileData* d = row(FOLDER + std::string(cProjectileTemplates::TEMPLATE_MISSILE_WALLCHECKER), true, 1);
    cProjectile* p = cProjectile::container_SpawnNew(d);
    ASSERT_NE(p, nullptr);
    cMapPosition at(4, 4, 0);
    p->initFromNewData_(nullptr, &at, {1, 0}, nullptr, nullptr, 1, 1, 1, 1, nullptr, nullptr, 0, nullptr, false, 1,
                        nullptr, false);
    // The speed is checked before the contact as well, so the zero afterwards must come from the
    // wall checker.
    EXPECT_GT(p->mSpeedMult, 0);
    auto* checker = p->object()->findChild("wallChecker")->getComponent<cProjectileWallChecker>();
    ASSERT_NE(checker, nullptr);
    // The trigger is called by hand in place of the physics. The checker is given no collider
    // here, so it has to stop its projectile without looking at what it touched.
    checker->onTriggerEnter(nullptr);
    EXPECT_EQ(p->mSpeedMult, 0);
    EXPECT_EQ(p->mDirection.x, 0);
}

// ---- Contacts with entities ---------------------------------------------------------------------------------

TEST_F(Fight, FriendOrFoeDecidesWhoAProjectileHurts) {
    cEntity player, monster, otherMonster;
    live(monster, &sides.monsterBody);
    live(otherMonster, &sides.monsterBody);
    player.setAsPlayer();
    live(player, &sides.playerBody);
    cProjectileData* d = row("", false, 1);
    d->crHitData(DBElementBH::rPhysical, 10, 0);
    struct Case {
        const char* name;
        cEntity* source;
        cEntity* hit;
        bool hurts;
    };
    for (const Case& c :
         {Case{"player hits monster", &player, &monster, true}, Case{"monster hits player", &monster, &player, true},
          Case{"monster spares monster", &monster, &otherMonster, false},
          Case{"never its own source", &monster, &monster, false},
          Case{"a stray shot hits players only", nullptr, &player, true},
          Case{"a stray shot spares monsters", nullptr, &monster, false}}) {
        // The same three entities serve all the cases, so health and the dead flag are put back
        // before each hit.
        SCOPED_TRACE(c.name);
        c.hit->mStatHP_ = 100;
        c.hit->mIsDead = false;
        cProjectile p;
        start(p, d, c.source);
        // The contact goes straight to the combat manager, so neither flight nor colliders play a
        // part: the two sides alone decide. With no source the projectile belongs to nobody, and
        // then only players are hurt.
        cCombatManager::processHitEntity(&p, c.hit);
        EXPECT_EQ(c.hit->mStatHP_ < 100, c.hurts);
    }
}

TEST_F(Fight, AProjectileWithoutTerrainEndSparesEntitiesWhereNoTileShows) {
    cEntity player, monster;
    player.setAsPlayer();
    live(player, &sides.playerBody);
    live(monster, &sides.monsterBody);
    // This row has no attack, yet a hit would still cost at least 1 health, as a later test shows.
    // An unchanged 100 therefore means that the hit was refused, not that it was weak.
    cProjectileData* d = row("", false, 1);
    d->mDestroy_OnTerrainHit = false;
    cProjectile p;
    start(p, d, &player);
    // No map is loaded: there is no tile under the monster.
    cCombatManager::processHitEntity(&p, &monster);
    EXPECT_FLOAT_EQ(monster.mStatHP_, 100);
}

TEST_F(Fight, AKillBetweenNonPlayersIsNotLegitimateAndTheHitTurnsTheTarget) {
    cEntity a, b;
    // Neither entity is made a player, although one wears the players' body: the kill counts by
    // who the entity is, not by its faction.
    live(a, &sides.playerBody);
    live(b, &sides.monsterBody, 5);
    cEntityPlaceholder ph;
    ph.mLinkedEntity = &a;
    ph.mCurrentFaction = &sides.players;
    a.mLinkedPlaceholder = &ph;
    cProjectileData* d = row("", false, 1);
    d->crHitData(DBElementBH::rPhysical, 50, 0);
    cProjectile p;
    start(p, d, &a);
    cCombatManager::processHitEntity(&p, &b);
    EXPECT_FALSE(b.mLegitimateKill);
    EXPECT_TRUE(b.mIsDead);
    // An attack of 50 against 5 health stops at zero and does not leave the health negative.
    EXPECT_FLOAT_EQ(b.mStatHP_, 0);
}

// ---- Formulas -----------------------------------------------------------------------------------------------

TEST_F(Fight, DefenceUsesTheMultiplierItselfAndIsCapped) {
    struct Case {
        bool player;
        float value, mult, want;
    };
    // 100 physical attack against a defence.
    for (const Case& c : {Case{true, 50, 1, 50}, Case{true, 50, 0, 100}, Case{true, 50, 3, 20}, Case{false, 50, 1, 50},
                          Case{false, 200, 1, 40}}) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.value << " x " << c.mult);
        cEntity target;
        auto defence = std::make_shared<cElementStats>();
        defence->mStat[0] = c.value;
        defence->mStat_MULT[0] = c.mult;
        cEntityData body;
        body.mElementStats_DefenceMult_CanBeNull = defence;
        live(target, &body);
        // A player has defence stats of its own in its player data, so they are filled as well as
        // those of the body.
        if (c.player) {
            target.setAsPlayer();
            target.mPlayerData->mElementStats_Defence.set(*defence);
        }
        cProjectileData* d = row("", false, 1);
        d->crHitData(DBElementBH::rPhysical, 100, 0);
        cProjectile p;
        start(p, d, nullptr);
        const float dmg = cFormulaManagerBH::combat_CalcDamageFromProjectile(&p, &target, nullptr, 1);
        // Damage is spread at random by up to a tenth either way, so the result is held to a band;
        // the extra 1e-3 is for float rounding.
        EXPECT_GE(dmg, c.want * 0.9f - 1e-3f);
        EXPECT_LE(dmg, c.want * 1.1f + 1e-3f);
    }
}

TEST_F(Fight, AHitWithoutAttackStillHurtsAndABackstabFlagIsSpentEvenWhenTheTestFails) {
    cEntity target, player;
    live(target, &sides.monsterBody);
    player.setAsPlayer();
    live(player, &sides.playerBody);
    cProjectileData* empty = row("", false, 1);
    cProjectile p;
    start(p, empty, nullptr);
    p.mIsBackstab = true;
    // With no attack on the row the damage still lies between 1 and 20, so a contact never does
    // nothing.
    const float dmg = cFormulaManagerBH::combat_CalcDamageFromProjectile(&p, &target, &player, 1);
    EXPECT_GE(dmg, 1);
    EXPECT_LE(dmg, 20);
    // No attack: no backstab, the flag stays.
    EXPECT_TRUE(p.mIsBackstab);
    cProjectileData* d = row("", false, 1);
    d->crHitData(DBElementBH::rPhysical, 10, 0);
    cProjectile q;
    start(q, d, nullptr);
    q.mIsBackstab = true;
    // The target already hunts the player: the stealth test fails, the multiplier is 1 and the flag is spent.
    target.mAI_CombatTarget = &player;
    // Full stealth does not help here, because a target that already hunts the player fails the
    // test first.
    player.mPlayerData->mBuff_StealthValue = 1;
    EXPECT_FLOAT_EQ(cFormulaManagerBH::entity_Stealth_GetBackstabMult_DoTest(&target, &player, &q), 1);
    cFormulaManagerBH::combat_CalcDamageFromProjectile(&q, &target, &player, 1);
    EXPECT_FALSE(q.mIsBackstab);
    EXPECT_FALSE(cFormulaManagerBH::entity_StealthTest_SourceVsTarget(&target, &player, false));
}

TEST_F(Fight, StatisticFormulasGiveTheirWorkedValues) {
    cEntity player;
    player.setAsPlayer();
    // Health starts at 5000, above the total to be worked out, to show that calcTHP_Player also
    // cuts current health down to the new total of 1064.
    live(player, &sides.playerBody, 5000);
    cPlayerData* pd = player.mPlayerData;
    pd->mLevel = 10;
    pd->mAttribute_Total = {10, 0, 10, 0, 0};
    cFormulaManagerBH::calcTHP_Player(&player);
    EXPECT_FLOAT_EQ(player.mStatTHP, 1064);
    EXPECT_FLOAT_EQ(player.mStatHP_, 1064);
    cFormulaManagerBH::calcTMP_Player(pd);
    EXPECT_FLOAT_EQ(pd->mStatTMP, 300);
    cFormulaManagerBH::calcTSP_Player(pd);
    EXPECT_FLOAT_EQ(pd->mStatTSP, 210);
    pd->mBuff_Spell_AttackMult_FromBuild = 1;
    pd->mBuff_Spell_RestorativeMult_FromBuild = 1;
    pd->mAttribute_Total[3] = 100;
    cFormulaManagerBH::calc_SpellMults(pd);
    EXPECT_FLOAT_EQ(pd->mBuff_Spell_AttackMult_FromBuild, (2 + 4.5f) * 4.2f);
    EXPECT_FLOAT_EQ(pd->mBuff_Spell_RestorativeMult_FromBuild, 2 + 3.5f);

    cFormulaManagerBH formulas;
    struct Boss {
        int level;
        int want;
    };
    // Bosses share one base, (50 + level² x 1.7) x 13.5, with a further factor of 3 at level 150
    // and 18 at level 200. Level 100 gives 17050 x 13.5 = 230175. The wanted values are worked out
    // in float and cut to int, as the stored total is a whole number.
    for (const Boss& b : {Boss{150, static_cast<int>((50 + 150 * 150 * 1.7f) * 13.5f * 3)},
                          Boss{200, static_cast<int>((50 + 200 * 200 * 1.7f) * 13.5f * 18)},
                          Boss{100, static_cast<int>((50 + 100 * 100 * 1.7f) * 13.5f)}}) {
        cEntityData body;
        body.mLevel = b.level;
        EXPECT_EQ(formulas.calcTHP_Enemy_InitialStoredIntoEntityData_Boss(&body), b.want) << b.level;
    }
    cEntityData body;
    body.mLevel = 20;
    EXPECT_FLOAT_EQ(formulas.calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(&body), 35);
    // Melee attack is a fraction of the stored projectile attack, 35 x 0.489 = 17.115, so this
    // field has to be filled before the melee formula is called.
    body.mAttackProjectile = 35;
    EXPECT_FLOAT_EQ(
        formulas.calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(&body),
        35 * 0.489f);
}

TEST_F(Fight, EnemyStrengthAndHealthFollowLevelAndHardMode) {
    struct Case {
        int level;
        bool hard;
        bool boss;
        float wantHPMult;
    };
    // Hard mode has its step between levels 120 and 121, where the health factor goes from 3 to
    // 10, and both sides of it are tested. A boss at 150 gets 25, so 1000 becomes 25000.
    for (const Case& c : {Case{120, false, false, 1}, Case{120, true, false, 3}, Case{121, true, false, 10},
                          Case{150, true, true, 25}}) {
        SCOPED_TRACE(c.level);
        cGameSettings::MODE_HARDMODE = c.hard;
        cEntityData body;
        body.mLevel = c.level;
        body.mStatTHP = 1000;
        body.mAIType = c.boss ? 200 : 0;
        EXPECT_EQ(cFormulaManagerBH::calcTHP_Enemy_Current(&body), static_cast<int>(1000 * c.wantHPMult));
    }
    cGameSettings::MODE_HARDMODE = false;
    cEntity e;
    cEntityData body;
    body.mLevel = 20;
    live(e, &body);
    EXPECT_FLOAT_EQ(cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(&e), 11);
    cEntityPlaceholder ph;
    // A random mini boss is marked on the placeholder, not on the body, and multiplies both
    // strengths by 1.8: 11 becomes 19.8 for a plain projectile and 1.4 becomes 2.52 for a spell.
    ph.mIsRandomMiniBoss = true;
    e.mLinkedPlaceholder = &ph;
    EXPECT_FLOAT_EQ(cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(&e), 11 * 1.8f);
    EXPECT_FLOAT_EQ(cFormulaManagerBH::combat_GetNPCProjectileStrengthMult_Spell(&e), 1.4f * 1.8f);
}

// The shot itself: hard mode strengthens the wild only, and a homing row homes on the shooter's target.
TEST_F(Fight, AnEnemyShotTakesItsStrengthItsTargetAndItsCooldown) {
    struct Case {
        const char* name;
        int level;
        bool hard;
        bool party;
        float factor;
    };
    // The factor comes on top of the strength the shooter has by level. At level 120 it is 4, not
    // the 3 used for health. A creature in a party keeps 1 even in hard mode.
    const Case cases[] = {
        {"easy mode", 121, false, false, 1},
        {"hard, level 120", 120, true, false, 4},
        {"hard, level 121", 121, true, false, 10},
        {"hard, a party creature", 121, true, true, 1},
    };
    cEntity hero;
    hero.setAsPlayer();
    live(hero, &sides.playerBody);
    cProjectileData* plain = row(FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT), false, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cGameSettings::MODE_HARDMODE = c.hard;
        cEntityData body;
        body.mLevel = c.level;
        cEntity shooter;
        live(shooter, &body);
        cCreatureParty party(nullptr);
        if (c.party) shooter.mCreaturePartyData = &party;
        shooter.mAI_CombatTarget = &hero;
        ASSERT_TRUE(cCombatManager::enemy_RequestProjectile_(&shooter, plain, nullptr, {1, 0}, 1, 1, 1, false));
        // The shot is read from the pool's first slot. That holds because each case ends its
        // projectile before the next one asks for a new one.
        cProjectile* p = plain->mUniquePrefabData->mMapPresenter_Projectile[0];
        EXPECT_FLOAT_EQ(p->mCombat_StrengthMult,
                        c.factor * cFormulaManagerBH::combat_GetNPCProjectileStrengthMult(&shooter));
        EXPECT_EQ(p->mHomingOnly_TargetEntity, nullptr) << "the row does not home";
        EXPECT_FLOAT_EQ(shooter.mCombat_CooldownMS, 0) << "asked to leave the cooldown alone";
        p->setActive(false);
        // The party is declared after the shooter and so is destroyed first; clearing the pointer
        // keeps the shooter from holding a dead address.
        shooter.mCreaturePartyData = nullptr;
    }
    cGameSettings::MODE_HARDMODE = false;
    plain->mBehaviour_Homing_Enabled = true;
    cEntity shooter;
    live(shooter, &sides.monsterBody);
    shooter.mAI_CombatTarget = &hero;
    // The last argument, true this time, lets the shot start the shooter's cooldown. Homing is now
    // enabled on the row, so the projectile takes over the shooter's combat target.
    ASSERT_TRUE(cCombatManager::enemy_RequestProjectile_(&shooter, plain, nullptr, {1, 0}, 1, 1, 1, true));
    cProjectile* p = plain->mUniquePrefabData->mMapPresenter_Projectile[0];
    EXPECT_EQ(p->mHomingOnly_TargetEntity, &hero);
    EXPECT_FLOAT_EQ(shooter.mCombat_CooldownMS, cGameSettings::COMBAT_COOLDOWNBASE_ENEMY);
    p->setActive(false);
    shooter.mIsDead = true;
    // A dead shooter gets no projectile and the request returns false.
    EXPECT_FALSE(cCombatManager::enemy_RequestProjectile_(&shooter, plain, nullptr, {1, 0}, 1, 1, 1, true));
}

TEST_F(Fight, TheCreatureBoostGainsItsLevelPartAtOneHundred) {
    cProjectileData* d = row("", false, 1);
    for (int level : {99, 100}) {
        cCreatureParty c(nullptr);
        c.mLevel = level;
        c.mLoyalty = 0;
        cCombat_WeaponHitData_Sub h;
        cFormulaManagerBH::combat_AdjustWeaponHitDataFromCreatureStats(d, &h, &c);
        // The level part is a whole-number division, level / 100 x 10: 99 gives 0 and 100 gives 10
        // x 0.075 = 0.75. Loyalty is zero and there is no body, so nothing else adds to it.
        EXPECT_FLOAT_EQ(h.mElementStats_Attack.mStat_MULT[0], level >= 100 ? 10 * 0.075f : 0) << level;
    }
}

// A party creature's shot grows with its own strength or intelligence total and its combat power, each out of
// 500, beside its body level and loyalty; a magic row raises every magic element, hard mode halves the rise and
// counts power at half weight.
TEST_F(Fight, TheCreatureBoostCountsItsAttributeTotalsAndCombatPower) {
    cProjectileData* physical = row("", false, 1);
    cEntityData body;
    body.mLevel = 50;
    struct Case {
        const char* what;
        bool magic, hard;
        int str, itl, power;
        float want;
    };
    // ((level / 100) × 10 + attribute / 500 × 30 + 50 / 250 × 5 + power / 500 × x + 0.5 × 0.2) × 0.075
    const auto part = [](int a, int power, float x) {
        // The 1 is the body's level, 50 / 250 x 5, and the 0.1 is loyalty, 0.5 x 0.2. The
        // creature's own level of 40 adds nothing, being below 100. For 250 strength and 125 power
        // this gives (15 + 1 + 5 + 0.1) x 0.075 = 1.5825.
        return (a / 500.0f * 30 + 1 + power / 500.0f * x + 0.1f) * 0.075f;
    };
    const Case cases[] = {
        {"strength for a physical shot", false, false, 250, 100, 125, part(250, 125, 20)},
        {"intelligence for a magic shot", true, false, 250, 100, 125, part(100, 125, 20)},
        {"hard mode", false, true, 250, 100, 125, part(250, 125, 10) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cGameSettings::MODE_HARDMODE = c.hard;
        cCreatureParty creature(nullptr);
        creature.mEntityData = &body;
        creature.mLevel = 40;
        creature.mLoyalty = 0.5f;
        // Strength and intelligence differ so that reading the wrong one shows: with 100 in place
        // of 250 the result would be 0.9075.
        creature.mAttribute_Total[cMoreIndepthData::ATTRIBUTE_STR] = c.str;
        creature.mAttribute_Total[cMoreIndepthData::ATTRIBUTE_ITL] = c.itl;
        creature.mCombatPower_CalculatedTotal = c.power;
        cProjectileData magicRow;
        magicRow.mCombat_Element = DBElementBH::rFire;
        cCombat_WeaponHitData_Sub h;
        cFormulaManagerBH::combat_AdjustWeaponHitDataFromCreatureStats(c.magic ? &magicRow : physical, &h, &creature);
        const int raised = c.magic ? cElementStats::ELEMENT_FIRE : cElementStats::ELEMENT_PHYSICAL;
        EXPECT_NEAR(h.mElementStats_Attack.mStat_MULT[static_cast<size_t>(raised)], c.want, 1e-5f);
        if (c.magic) {
            // The row is a fire row, yet light rises by the same amount while physical stays at
            // zero.
            EXPECT_NEAR(h.mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_LIGHT], c.want, 1e-5f);
            EXPECT_FLOAT_EQ(h.mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_PHYSICAL], 0);
        }
    }
    cGameSettings::MODE_HARDMODE = false;
}

// An ability's strength grows by the caster's destruction or restoration multipliers (destruction wins
// when it names both) and by a tenth of its element skill's level; nothing without player data.
TEST_F(Fight, AbilityStrengthTakesTheSpellMultipliersAndTheElementSkill) {
    DBSkillBH skills;
    // Loading fills the static skill pointers. It must come before the fire skill's index is read
    // and before the case table copies the pointers.
    skills.loadDatabase();
    cEntity caster;
    caster.setAsPlayer();
    cPlayerData* pd = caster.mPlayerData;
    pd->mBuff_Spell_AttackMult_FromBuild = 2;
    pd->mBuff_Spell_AttackMult_FromStatusOrEquip = 1.5f;
    pd->mBuff_Spell_RestorativeMult_FromBuild = 0.75f;
    pd->mSkill[static_cast<size_t>(DBSkillBH::rMagicElement_Fire->mIndexInDatabase)].mLevel = 30;
    struct Case {
        const char* name;
        cSkillData* skill;
        cSkillData* extra;
        float want;
    };
    // The two attack multipliers are multiplied, 2 x 1.5 = 3, and added to the strength. Fire at
    // level 30 adds 30 / 10 = 3 more, so fire with destruction gives 7. Destruction and
    // restoration count in either skill field, but an element skill counts only as the main one,
    // so the last case stays at 1.
    const Case cases[] = {
        {"none", nullptr, nullptr, 1},
        {"destruction", DBSkillBH::rMagicDestruction, nullptr, 1 + 3},
        {"restoration as the extra", nullptr, DBSkillBH::rMagicRestoration, 1 + 0.75f},
        {"both: destruction wins", DBSkillBH::rMagicRestoration, DBSkillBH::rMagicDestruction, 1 + 3},
        {"fire with destruction", DBSkillBH::rMagicElement_Fire, DBSkillBH::rMagicDestruction, 1 + 3 + 3},
        {"fire as the extra only", DBSkillBH::rMelee, DBSkillBH::rMagicElement_Fire, 1},
    };
    for (const Case& c : cases) {
        cAbilityData ab;
        ab.mSkillData = c.skill;
        ab.mSkillData_Extra = c.extra;
        float strength = 1;
        cFormulaManagerBH::towardsAttack_Ability(strength, &ab, pd);
        EXPECT_FLOAT_EQ(strength, c.want) << c.name;
        // The strength is changed in place, so it goes back to 1 before the call without player
        // data, which must leave it alone.
        strength = 1;
        cFormulaManagerBH::towardsAttack_Ability(strength, &ab, nullptr);
        EXPECT_FLOAT_EQ(strength, 1) << c.name;
    }
}
