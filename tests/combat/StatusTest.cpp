/*
 * Checks timed statuses on entities and the summons that share their clock. Most tests load the
 * real status table, give rows to entities through the game's request functions, and step time by
 * hand at a fixed physics step, so durations come out as exact counts. Strength decides how many
 * ticks a status gets and how strong its buffs are, and harmful rows are halved first. Particle
 * effects come from a pool on each row and go back to it through their own active flag. The
 * tables, the world timer, the summon slots and the player list are static, so whatever a test
 * changes there has to be reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/DBStatus.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFactionData.h"
#include "combat/cStatus.h"
#include "combat/cStatusData.h"
#include "combat/cStatusGameObject.h"
#include "combat/cSummonEntityDataCollection.h"
#include "combat/cSummonManager.h"
#include "content/DBElementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameTimer.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/LogCapture.h"

namespace {

// Seconds in one physics step, 50 to the second. run() turns its seconds into a count of these.
constexpr float STEP = 0.02f;

// Counts every run of an action index the table does not know, with the entity it ran on.
class CountingActions : public cActionManager {
public:
    // One entry per run, in order, so the size is the number of ticks and the entries show whom
    // they hit.
    std::vector<cEntity*> mRuns;
    // Puts itself in as the manager that actions are handed to, so it has to exist before the
    // first status update that should be counted.
    CountingActions() { mInstance = this; }
    ~CountingActions() override {
        // Clears the shared pointer only if it is still this object, so a manager installed later
        // is left in place.
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction*, cEntity* e, cPlayer*) override {
        mRuns.push_back(e);
        return true;
    }
};

// Loads the element and status tables before every test. The log capture is a member and so
// already listens while they load, which lets a test look for the line the load wrote.
class Statuses : public ::testing::Test {
protected:
    DBElementBH elements;
    DBStatusBH statuses;
    testsupport::LogCapture log;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        // A fixed seed makes the random draws of particles and pick lists the same on every run.
        pf::Random::global().seed(11);
        elements.loadDatabase();
        statuses.loadDatabase();
    }
    void TearDown() override {
        // Some tests slow the world timer to half; without the reset, later tests would run slow
        // as well.
        cGameTimer::mTimerMult_Generic = 1;
        pf::App::shutdownForTest();
    }
    static void live(cEntity& e, float hp, float thp) {
        e.mIsActive = true;
        e.mStatHP_ = hp;
        e.mStatTHP = thp;
    }
    // A hero with player data and a status list of its own.
    static void hero(cEntity& e, float hp = 1000, float thp = 1000) {
        e.setAsPlayer();
        live(e, hp, thp);
    }
    // Uses the same request as the game, with no source, no level test and no skipping of a status
    // already present. A repeated call therefore reaches the refresh rules.
    static cStatus* give(cEntity& e, cStatusData* row, float strength, bool* wasNew = nullptr) {
        bool n = false;
        cStatus* s = cGameChanger::status_Add(&e, row, n, strength, false, nullptr, false, false);
        if (wasNew) *wasNew = n;
        return s;
    }
    // Physics steps of the entity's statuses for a number of seconds of world time.
    static void run(cEntity& e, float seconds) {
        // Adding 0.5 before the cut rounds to the nearest step, since a division like 7.9 / 0.02
        // may land just below 395 and would lose a step. The list is looked up anew each time
        // because an entity gets one only with its first status.
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i)
            if (e.mExtension_Status) e.mExtension_Status->updateManual(STEP * cGameTimer::mTimerMult_Generic);
    }
    // A row of the test's own whose tick action only counts.
    static cStatusData* countingRow(int ticks, float seconds, bool beneficial, bool permanent = false) {
        // Empties the table and makes room for one row, so the counting row takes the place of the
        // loaded ones for the rest of the test.
        DBStatus::resetAllForTest();
        DBStatus::setArraySize(1);
        cStatusData* r = nullptr;
        // Index 9000 is unknown to the action table, so each tick ends up in
        // processAction_GameSpecific, where CountingActions records it.
        DBStatus::cr(r, {}, DBStatus::TYPE_TICKBASEDACTION, ticks, seconds,
                     std::make_shared<cAction>(9000, 0, 0.0f, nullptr, 0, 1.0f, nullptr), {}, beneficial, "", "",
                     DBStatus::EMISSIONTYPE_LOOPEDNORMAL, 0, 10, 1, permanent, -1);
        return r;
    }
};

} // namespace

// ---- The table ---------------------------------------------------------------------------------------------

TEST_F(Statuses, TheTableHoldsItsRowsInIdOrder) {
    EXPECT_EQ(DBStatus::mTotal, 47);
    EXPECT_EQ(log.countHolding("Database status BH loaded! Total=47"), 1u);
    EXPECT_EQ(DBStatus::mStatusDataDefault_CreatureLeveledUp, DBStatusBH::rCreature_LeveledUp);
    // What is expected of one row; kind is its base type, and a cap of -1 means the row sets no
    // limit of its own on strength.
    struct Row {
        cStatusData* row;
        int id, kind;
        float ticks, seconds;
        bool beneficial;
        int emission;
        float cap;
        bool permanent;
        const char* effect;
    };
    using S = DBStatusBH;
    const std::vector<Row> rows = {
        {S::rRegen_HP_Food, 0, 0, 10, 1, true, 0, -1, false, "sRegenHPFood"},
        {S::rDeplete_HP_Bleeding_ToPlayer, 7, 0, 5, 2, false, 0, 3, false, "sBleeding"},
        {S::rDeplete_HP_Poison_ToPlayer, 8, 0, 10, 2, false, 0, 5, false, "sPoison"},
        {S::rDeplete_MP_ManaBurn_ToPlayer, 10, 0, 3, 0.5f, false, 0, 5, false, "sManaBurn"},
        {S::rDeplete_HP_Element_Light_ToPlayer, 16, 0, 10, 3, false, 1, 5, false, "sElemHitLight"},
        {S::rDeplete_HP_Bleeding_ToEnemy, 17, 0, 3, 1, false, 0, -1, false, "sBleeding"},
        {S::rDeplete_HP_Element_Light_ToEnemy, 24, 0, 10, 1, false, 1, -1, false, "sElemHitLight"},
        {S::rCombat_Physical_Attack_Bonus, 25, 1, 120, 1, true, 0, -1, false, "sPhysicalAttackUp"},
        {S::rCombat_Magical_Attack_Bonus, 27, 1, 120, 1, true, 0, 5, false, "sMagicalAttackUp"},
        {S::rCombat_Physical_Defence_Bonus, 29, 1, 120, 1, true, 1, 20, false, "sPhysicalDefenceUp"},
        {S::rMovementSpeed_Slowed, 36, 1, 1, 0.3f, false, 0, 5, false, "sMovementSpeedSlow"},
        {S::rMovementSpeed_Frozen, 37, 1, 1, 0.5f, false, 0, 5, false, "sMovementSpeedFrozen"},
        {S::rStealth_CanBeNull, 41, 1, 120, 1, true, 0, -1, true, "sStealth"},
        {S::rCreature_Charm, 42, 1, 45, 1, true, 2, -1, false, "sCreatureCharm"},
        {S::rCreature_LeveledUp, 44, 0, 1, 4, true, 0, -1, false, "sCreatureLeveledUp"},
        {S::rHitFriendlyNPCs, 45, 1, 60, 1, false, 0, -1, true, "sHitFriendlyNPCs"},
        {S::rMovementSpeed_Stun, 46, 1, 5, 1, false, 0, 5, false, "sMovementSpeedSlow"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ASSERT_NE(r.row, nullptr);
        // The named pointer and the lookup by id must lead to the same row, as saved ids and code
        // names would otherwise disagree.
        EXPECT_EQ(r.row, DBStatus::getSafe(r.id));
        EXPECT_EQ(r.row->mBaseType, r.kind);
        EXPECT_FLOAT_EQ(r.row->mTick_Total_Base, r.ticks);
        EXPECT_FLOAT_EQ(r.row->mTick_Duration_Base, r.seconds);
        EXPECT_EQ(r.row->mIsBeneficial, r.beneficial);
        EXPECT_EQ(r.row->mEmissionType, r.emission);
        EXPECT_FLOAT_EQ(r.row->mStrengthMult_Max, r.cap);
        EXPECT_EQ(r.row->mIsPermanent_RemovedOnly, r.permanent);
        EXPECT_EQ(r.row->mPrefab, std::string("Prefab/VM3/status/") + r.effect);
        // Rows of kind 0 work through an action on each tick and must have one; all other listed
        // rows work through buffs or flags and must have none.
        EXPECT_EQ(r.kind == 0, r.row->mActionPerTick != nullptr);
    }
    EXPECT_FALSE(S::rCombat_Magical_Attack_Bonus->mUseSpellMultFromBuild);
    EXPECT_TRUE(S::rCombat_Physical_Attack_Bonus->mUseSpellMultFromBuild);
    EXPECT_FLOAT_EQ(S::rStealth_CanBeNull->mEntityAlphaMod, -0.7f);
    EXPECT_EQ(S::rCreature_Charm->mMaxParticles, 5);
    EXPECT_FLOAT_EQ(S::rCreature_Charm->mMiscValueMax, 20);
    EXPECT_EQ(S::rLevelUp->mBuffs.size(), 4u);
    EXPECT_EQ(S::rChampion->mBuffs.size(), 4u);
    // The disease hits health and, through its child, mana.
    ASSERT_NE(S::rDeplete_HP_And_MP_Disease_ToPlayer->mActionPerTick, nullptr);
    EXPECT_NE(S::rDeplete_HP_And_MP_Disease_ToPlayer->mActionPerTick->mChildAction, nullptr);
    // The stun shows as the slowed row does.
    EXPECT_EQ(S::rMovementSpeed_Stun->mPrefab, S::rMovementSpeed_Slowed->mPrefab);
    EXPECT_EQ(S::rMovementSpeed_Stun->mGUISprite, S::rMovementSpeed_Slowed->mGUISprite);
    // Ids run from 0 to 46, so 47 is the first one past the end. Both ends give null and not a
    // neighbouring row.
    EXPECT_EQ(DBStatus::getSafe(47), nullptr);
    EXPECT_EQ(DBStatus::getSafe(-1), nullptr);
}

TEST_F(Statuses, ARowPastTheCapacityIsRefusedWithOneLine) {
    log.clear();
    // Starts as a pointer that is not null, so the check below shows that a refused call clears
    // it. It is never followed.
    cStatusData* extra = reinterpret_cast<cStatusData*>(1);
    EXPECT_EQ(DBStatus::cr(extra, {}, 0, 1, 1, nullptr, {}, true, "", "", 0, 0, 10, 1, false, -1), nullptr);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(DBStatus::mTotal, 47);
    EXPECT_EQ(log.countHolding("DBStatus::cr"), 1u);
}

TEST_F(Statuses, AParticlePoolGrowsByTenAfterItsFirstFive) {
    cStatusData* row = DBStatusBH::rDeplete_HP_Poison_ToPlayer;
    EXPECT_EQ(row->mStatusGameObjectContainer.size(), 5u);
    std::vector<cStatusGameObject*> taken;
    // Pairs of objects in use and slots in the pool. The sixth object needs a sixth slot and takes
    // the pool from 5 to 15, and the sixteenth takes it from 15 to 25.
    const std::vector<std::pair<int, size_t>> sizesAfter = {{5, 5u}, {6, 15u}, {15, 15u}, {16, 25u}};
    for (const auto& [count, size] : sizesAfter) {
        while (static_cast<int>(taken.size()) < count) {
            cStatusGameObject* g = row->findFreeStatusGameObject();
            ASSERT_NE(g, nullptr);
            // Finding an object does not reserve it; this flag does. Without it the next search
            // would return the same object again.
            g->mIsActive = true;
            taken.push_back(g);
        }
        // This counts the objects made so far, not the slots: with six in use it is 6 while the
        // pool already has 15 slots.
        EXPECT_EQ(row->mGameObjectTotal, count);
        EXPECT_EQ(row->mStatusGameObjectContainer.size(), size) << count;
    }
    // An idle object is handed out again before anything new is made.
    taken[3]->mIsActive = false;
    EXPECT_EQ(row->findFreeStatusGameObject(), taken[3]);
    // Still 16, so the idle object was reused and no seventeenth was made.
    EXPECT_EQ(row->mGameObjectTotal, 16);
}

// ---- Adding and ticking --------------------------------------------------------------------------------------

TEST_F(Statuses, StrengthIsCappedThenHalvedForHarmfulRows) {
    using S = DBStatusBH;
    struct Case {
        cStatusData* row;
        float given, strength;
        int ticks;
    };
    // The ticks follow base x (0.6 x strength + 0.4), cut to a whole number. At strength 2.5 a
    // base of 10 gives 10 x 1.9 = 19, and at 10 a base of 15 gives 15 x 6.4 = 96. The frozen row
    // with its single tick at strength 0.5 comes to 0.7 and so to 0.
    const std::vector<Case> cases = {
        {S::rDeplete_HP_Poison_ToPlayer, 30, 2.5f, 19}, // capped at 5, halved
        {S::rDeplete_HP_Poison_ToEnemy, 30, 10, 96},    // halved to 15, then at most 10
        {S::rDeplete_HP_Poison_ToPlayer, 1, 0.5f, 7},   // int(10 x 0.7)
        {S::rRegen_HP_Food, 1, 1, 10},
        {S::rRegen_HP_Food, 3, 3, 22},
        {S::rMovementSpeed_Slowed, 30, 2.5f, 1},
        {S::rMovementSpeed_Frozen, 1, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->mIndexInDatabase);
        SCOPED_TRACE(c.given);
        // A new entity for each case; on a shared one the same row given again would go through
        // the refresh rules.
        cEntity e;
        hero(e);
        cStatus* s = give(e, c.row, c.given);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->mStrengthMult, c.strength);
        EXPECT_EQ(s->mNumberOfTicksLeft, c.ticks);
        // Strength changes the number of ticks but not the length of one.
        EXPECT_FLOAT_EQ(s->mTickDurationLeft, c.row->mTick_Duration_Base);
    }
}

TEST_F(Statuses, GivingAgainRefreshesAtEqualOrHigherStrengthOnly) {
    cEntity e;
    hero(e);
    cStatusData* row = DBStatusBH::rCombat_Physical_Attack_Bonus;
    bool wasNew = false;
    cStatus* first = give(e, row, 2, &wasNew);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(wasNew);
    // A value no row would produce by itself, used as a mark: if a refresh copied the buffs from
    // the row again, the 7 would be gone.
    first->mBuff_Copy[0].mAmount = 7; // the copy is the status's own
    // Uses up some ticks, so that a refresh to 192 can be told from a status that was simply left
    // alone.
    run(e, 30);
    const int left = first->mNumberOfTicksLeft;
    EXPECT_LT(left, 192);

    cEntityExtension_Status* list = e.mExtension_Status;
    cStatus* same = nullptr;
    // Goes to the list directly, because its return value tells a refusal apart. The stronger
    // status is still handed back through the last argument, so the caller gets a valid pointer
    // either way.
    EXPECT_FALSE(list->addStatus(row, 1, true, false, same)) << "a weaker one keeps the stronger";
    EXPECT_EQ(same, first);
    EXPECT_EQ(first->mNumberOfTicksLeft, left);

    // Set to true beforehand, so the false below can only have been written by the call.
    wasNew = true;
    EXPECT_EQ(give(e, row, 2, &wasNew), first);
    EXPECT_FALSE(wasNew);
    EXPECT_EQ(first->mNumberOfTicksLeft, 192) << "2 x 120 x 0.6 + 120 x 0.4";
    EXPECT_FLOAT_EQ(first->mBuff_Copy[0].mAmount, 7) << "a refresh keeps the buff copies";
    EXPECT_EQ(list->mTotal, 1);
}

TEST_F(Statuses, ATickActionRunsOncePerTickOverTheStatusLife) {
    struct Case {
        int ticks;
        float seconds;
        bool beneficial;
        int runs;
        float endsAfter;
    };
    // n ticks: once at once, then at n - 1 boundaries; gone at the n-th. 0 or 1 tick: gone at the first.
    const std::vector<Case> cases = {
        {10, 1, true, 10, 10},    {5, 2, true, 5, 10},
        {10, 1, false, 7, 7}, // halved strength: int(10 x 0.7) ticks
        {1, 0.3f, true, 1, 0.3f}, {0, 0.5f, true, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        SCOPED_TRACE(c.beneficial);
        // Made anew for each case, so the count starts at zero and the manager is in place before
        // the first tick.
        CountingActions actions;
        cStatusData* row = countingRow(c.ticks, c.seconds, c.beneficial);
        cEntity e;
        hero(e);
        give(e, row, 1);
        EXPECT_TRUE(actions.mRuns.empty()) << "the first tick waits for the first update";
        // The first update spends no time, and stepped time drifts by a step at most.
        run(e, c.endsAfter - STEP);
        EXPECT_TRUE(e.hasStatus(row));
        // Three steps carry the clock from one step before the end to two steps past it, which
        // covers the unspent first update and the rounding of added steps.
        run(e, 3 * STEP);
        EXPECT_FALSE(e.hasStatus(row));
        EXPECT_EQ(static_cast<int>(actions.mRuns.size()), c.runs);
        for (cEntity* on : actions.mRuns)
            EXPECT_EQ(on, &e);
        // Runs on well past the end to show that an expired status does not tick again.
        run(e, 5);
        EXPECT_EQ(static_cast<int>(actions.mRuns.size()), c.runs);
    }
}

TEST_F(Statuses, TheWorldTimerStretchesAStatus) {
    CountingActions actions;
    cStatusData* row = countingRow(4, 1, true);
    // At half speed four ticks of 1 s take 8 s. run() multiplies each step by this value, so the
    // status is still there after 7.9 s and gone after 8.1 s.
    cGameTimer::mTimerMult_Generic = 0.5f;
    cEntity e;
    hero(e);
    give(e, row, 1);
    run(e, 7.9f);
    EXPECT_TRUE(e.hasStatus(row));
    run(e, 0.2f);
    EXPECT_FALSE(e.hasStatus(row));
    EXPECT_EQ(actions.mRuns.size(), 4u);
}

TEST_F(Statuses, RealTickActionsScaleWithStrength) {
    cEntity e;
    // Starts at 100 of 1000, so the healing never meets the total and none of it is cut off.
    hero(e, 100, 1000);
    // 10 ticks of 2.2 % of the total at strength 1 (the total the status's recalculation made).
    give(e, DBStatusBH::rRegen_HP_Food, 1);
    run(e, 10.1f);
    // The total is read afterwards because giving a status recalculates the entity and may change
    // it. With a total of 1000 this would be 100 + 10 x 22 = 320.
    EXPECT_NEAR(e.mStatHP_, 100 + 10 * 0.022f * e.mStatTHP, 0.5f);
    cEntity rat;
    live(rat, 100000, 100000);
    cEntityPlaceholder home;
    home.mCurrentState = cEntityPlaceholder::STATE_ALIVE;
    // Linking the rat to a record makes its status list belong to the record, so the statuses can
    // outlast the entity that shows them.
    rat.mLinkedPlaceholder = &home;
    // Strength 2 halves to 1: 15 ticks of 400.
    give(rat, DBStatusBH::rDeplete_HP_Poison_ToEnemy, 2);
    run(rat, 16);
    // 15 x 400 = 6000, which leaves 94000. The rat has this much health so that it survives all
    // ticks.
    EXPECT_NEAR(rat.mStatHP_, 100000 - 15 * 400, 1);
    EXPECT_EQ(rat.mExtension_Status, home.mExtension_Status) << "a map entity's statuses live on its record";
    // The record is declared after the rat and destroyed before it, so the link is cut while both
    // still exist.
    rat.mLinkedPlaceholder = nullptr;
}

TEST_F(Statuses, BuffsApplyAtTheStatusStrengthAndGoWhenItEnds) {
    cEntity e;
    hero(e);
    // Recalculated once before reading, so that base is the value without any status and later
    // sums can be compared with it.
    e.recalc_Entity(false);
    const float base = e.mBuff_MovementSpeed;
    give(e, DBStatusBH::rMovementSpeed_Bonus, 2);
    // The bonus adds 0.2 for each point of strength. It is beneficial and so not halved: 2 x 0.2 =
    // 0.4.
    EXPECT_FLOAT_EQ(e.mBuff_MovementSpeed, base + 0.4f);
    give(e, DBStatusBH::rMovementSpeed_Stun, 1);
    EXPECT_FLOAT_EQ(e.mBuff_MovementSpeed, 0.05f) << "movement never falls below 0.05";
    give(e, DBStatusBH::rStealth_CanBeNull, 1);
    // The row lowers the alpha by 0.7, from 1 to 0.3.
    EXPECT_FLOAT_EQ(e.mSkeletonAlphaVal, 0.3f);
    EXPECT_FLOAT_EQ(e.mPlayerData->mBuff_StealthValue, 0.9f);
    // The stun has 5 ticks of 1 s, at halved strength int(5 x 0.7) = 3, so it is gone well before
    // this. The longer speed bonus is still running and must show again.
    run(e, 5.1f);
    EXPECT_FALSE(e.hasStatus(DBStatusBH::rMovementSpeed_Stun));
    EXPECT_FLOAT_EQ(e.mBuff_MovementSpeed, base + 0.4f) << "an expiry recalculates the entity";
    // Long enough for the speed bonus to end, while the stealth row is marked permanent and does
    // not count down.
    run(e, 500);
    EXPECT_FLOAT_EQ(e.mBuff_MovementSpeed, base);
    EXPECT_TRUE(e.hasStatus(DBStatusBH::rStealth_CanBeNull)) << "a permanent status never runs out";
}

TEST_F(Statuses, CuresTakeEveryHarmfulStatusPermanentOnesToo) {
    cEntity e;
    hero(e);
    using S = DBStatusBH;
    // Two harmful rows and two beneficial ones, with a permanent row in each pair. Only the
    // harmful mark may decide what a cure takes.
    for (cStatusData* r : {S::rHitFriendlyNPCs, S::rStealth_CanBeNull, S::rDeplete_HP_Poison_ToPlayer, S::rLevelUp})
        give(e, r, 1);
    EXPECT_TRUE(e.mPlayerData->mAllowHitFriendlyNPCs);
    EXPECT_TRUE(cGameChanger::status_RemoveAllHarmful(&e, false));
    EXPECT_FALSE(e.hasStatus(S::rHitFriendlyNPCs));
    EXPECT_FALSE(e.hasStatus(S::rDeplete_HP_Poison_ToPlayer));
    EXPECT_TRUE(e.hasStatus(S::rStealth_CanBeNull));
    EXPECT_TRUE(e.hasStatus(S::rLevelUp));
    // The flag on the player data comes from the status, so it has to fall in the same call and
    // not with some later recalculation.
    EXPECT_FALSE(e.mPlayerData->mAllowHitFriendlyNPCs);
    EXPECT_FALSE(cGameChanger::status_RemoveAllHarmful(&e, false)) << "nothing harmful left";
    // A removed slot is reused; the high-water mark stays.
    EXPECT_EQ(e.mExtension_Status->mTotal, 4);
    give(e, S::rConfusion, 1);
    EXPECT_EQ(e.mExtension_Status->mTotal, 4);
    EXPECT_TRUE(e.mBuff_IsConfused);
    EXPECT_TRUE(cGameChanger::status_Remove(&e, S::rConfusion, false));
    // The second removal finds nothing and says so, which lets a caller tell whether anything
    // changed.
    EXPECT_FALSE(cGameChanger::status_Remove(&e, S::rConfusion, false));
    EXPECT_FALSE(e.mBuff_IsConfused);
}

TEST_F(Statuses, ASlotListStartsAtFourAndGrowsByFive) {
    cEntity e;
    hero(e);
    // Ten different rows, ids 25 to 34; the same row given ten times would fill only one slot.
    for (int id = 0; id < 10; ++id)
        give(e, DBStatus::getSafe(25 + id), 1);
    EXPECT_EQ(e.mExtension_Status->mTotal, 10);
    // 4 slots grow to 9 for the fifth status and to 14 for the tenth.
    EXPECT_EQ(e.mExtension_Status->mStatusArray.size(), 14u);
}

// ---- Particle effects --------------------------------------------------------------------------------------

TEST_F(Statuses, ALoopedEffectFadesOnTheEntityBeforeItReturnsToThePool) {
    cEntity e;
    hero(e);
    cStatusData* row = DBStatusBH::rDeplete_HP_Poison_ToPlayer;
    cStatus* s = give(e, row, 1);
    ASSERT_NE(s, nullptr);
    cStatusGameObject* g = s->mStatusGameObject;
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->mParticleSystem, nullptr);
    EXPECT_TRUE(g->mParticleSystem->isPlaying());
    // Lets the effect emit for half a second. Without live particles there would be no fade to
    // watch after the removal.
    g->mParticleSystem->simulate(0.5f);
    ASSERT_GT(g->mParticleSystem->particleCount(), 0);

    EXPECT_TRUE(cGameChanger::status_Remove(&e, row, false));
    // The slot still points at the fading object although the status has ended, so that the entity
    // can take it back early if it has to.
    EXPECT_EQ(s->mStatusGameObject, g) << "still linked while it fades";
    EXPECT_TRUE(g->mIsActive) << "still fading";
    EXPECT_FALSE(g->mParticleSystem->isPlaying());
    EXPECT_GT(g->mParticleSystem->particleCount(), 0);

    // The same row again meanwhile takes another object.
    cStatus* again = give(e, row, 1);
    ASSERT_NE(again->mStatusGameObject, nullptr);
    // The first object is still active while it fades and so counts as taken in the pool.
    EXPECT_NE(again->mStatusGameObject, g);

    // At most 100 steps, or 2 s, so that an effect which never ends fails the check below and does
    // not hang the test.
    for (int i = 0; i < 100 && g->mIsActive; ++i)
        g->mParticleSystem->simulate(STEP);
    EXPECT_FALSE(g->mIsActive) << "the stopped notice returned it";
    // The search takes the first idle object, so getting this one back proves that it is free
    // again.
    EXPECT_EQ(row->findFreeStatusGameObject(), g);
}

// A fading effect still belongs to its entity: it must not ride off on an entity that leaves or is reset.
TEST_F(Statuses, AFadingEffectGoesBackAtOnceWhenItsEntityLeavesOrIsReset) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*end)(cEntity&);
    };
    const Case cases[] = {
        {"the entity leaves the camera scope", [](cEntity& e) { e.setActive(false); }},
        {"the entity's statuses are reset", [](cEntity& e) { e.status_Reset_DontRecalcEntity(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cEntity e;
        hero(e);
        cStatusData* row = DBStatusBH::rDeplete_HP_Poison_ToPlayer;
        cStatus* s = give(e, row, 1);
        ASSERT_NE(s, nullptr);
        cStatusGameObject* g = s->mStatusGameObject;
        ASSERT_NE(g, nullptr);
        g->mParticleSystem->simulate(0.5f);
        EXPECT_TRUE(cGameChanger::status_Remove(&e, row, false));
        // The fade must be under way before the entity leaves, otherwise the object would be idle
        // already and the check after it would pass for nothing.
        ASSERT_TRUE(g->mIsActive) << "fading";
        c.end(e);
        EXPECT_FALSE(g->mIsActive);
        EXPECT_EQ(row->findFreeStatusGameObject(), g);
    }
}

TEST_F(Statuses, EffectsLeaveAndReturnWithTheCameraScope) {
    cEntity e;
    hero(e);
    using S = DBStatusBH;
    cStatus* poison = give(e, S::rDeplete_HP_Poison_ToPlayer, 1);
    cStatus* speed = give(e, S::rMovementSpeed_Bonus, 1);
    ASSERT_NE(poison->mStatusGameObject, nullptr);
    cStatusGameObject* was = poison->mStatusGameObject;
    // Only the objects are given up here; the statuses stay on the entity and go on counting.
    e.mExtension_Status->removeAndUnparentAllGameObjects_FromEntityOutOfScope();
    EXPECT_EQ(poison->mStatusGameObject, nullptr);
    EXPECT_EQ(speed->mStatusGameObject, nullptr);
    EXPECT_FALSE(was->mIsActive) << "out of scope: back at once, no fade";
    EXPECT_TRUE(e.hasStatus(S::rDeplete_HP_Poison_ToPlayer));
    // New objects are taken from the pools for the statuses that are still alive. They need not be
    // the same ones as before.
    e.mExtension_Status->respawnAndParentAllGameObjects_FromEntityInScope();
    EXPECT_NE(poison->mStatusGameObject, nullptr);
    EXPECT_NE(speed->mStatusGameObject, nullptr);
}

TEST_F(Statuses, BurstsGrowWithTheMiscValue) {
    const cStatusData* charm = DBStatusBH::rCreature_Charm;
    // The charm row has a highest value of 20 and at most 5 particles, so 8 gives 8 / 20 x 5 = 2.
    // A value of 100 is held at 5, and 0 still shows one particle.
    const std::vector<std::pair<float, int>> cases = {{0, 1}, {8, 2}, {20, 5}, {100, 5}};
    for (auto [misc, want] : cases)
        EXPECT_EQ(cStatusGameObject::burstSize(charm, misc), want) << misc;
}

// ---- The hub's requests ------------------------------------------------------------------------------------

TEST_F(Statuses, RefusedRequestsChangeNothing) {
    cEntityData strongBody, weakBody;
    strongBody.mLevel = 90;
    weakBody.mLevel = 1;
    struct Case {
        const char* what;
        bool dead;
        float strength;
        bool skipIfPresent;
        bool levelTest;
    };
    // Each case sets a single reason for refusal and keeps the other inputs acceptable, so a
    // failure names the rule that broke.
    const std::vector<Case> cases = {
        {"dead", true, 1, false, false},
        {"strength 0", false, 0, false, false},
        {"negative strength", false, -2, false, false},
        {"already present", false, 1, true, false},
        {"failed level test", false, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEntity e, source;
        hero(e);
        e.mIsDead = c.dead;
        // The status has to be there already for the skip to refuse anything. This is also why the
        // check below expects hasStatus to equal skipIfPresent.
        if (c.skipIfPresent) give(e, DBStatusBH::rConfusion, 1);
        // An entity without any status has no list yet, and a refused request may leave it so;
        // both read as 0.
        const int before = e.mExtension_Status ? e.mExtension_Status->mTotal : 0;
        bool wasNew = true;
        // A source without a body always fails the level test.
        EXPECT_EQ(cGameChanger::status_Add(&e, DBStatusBH::rConfusion, wasNew, c.strength, false, &source, c.levelTest,
                                           c.skipIfPresent),
                  nullptr);
        EXPECT_TRUE(wasNew) << "the caller's flag is left as it was";
        EXPECT_EQ(e.hasStatus(DBStatusBH::rConfusion), c.skipIfPresent);
        EXPECT_EQ(e.mExtension_Status ? e.mExtension_Status->mTotal : 0, before);
    }
    // Without a source the level test never refuses.
    cEntity e;
    hero(e);
    bool wasNew = false;
    // A null source together with the level test: there is no level to compare, so the status is
    // given.
    EXPECT_NE(cGameChanger::status_Add(&e, DBStatusBH::rConfusion, wasNew, 1, false, nullptr, true, false), nullptr);
    EXPECT_TRUE(wasNew);
}

TEST_F(Statuses, ActionsGiveAndRemoveStatusesAndLogABadId) {
    cEntity e;
    hero(e);
    auto giveAction = cAction::crStatusGive(DBStatusBH::rConfusion, 1, 1, false, nullptr);
    // The multiplier 2 scales the action's strength of 1 to 2, and the harmful row then halves it.
    cActionManager::processAction(giveAction.get(), &e, nullptr, nullptr, 2, nullptr, nullptr, nullptr);
    ASSERT_TRUE(e.hasStatus(DBStatusBH::rConfusion));
    EXPECT_FLOAT_EQ(e.mExtension_Status->getStatus(DBStatusBH::rConfusion)->mStrengthMult, 1) << "2 halved";
    auto removeAction = cAction::crStatusRemove(DBStatusBH::rConfusion, nullptr);
    cActionManager::processAction(removeAction.get(), &e, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(e.hasStatus(DBStatusBH::rConfusion));

    // One id below the table, the first one past it and one far outside; the valid ids end at 46.
    for (int bad : {-1, 47, 500}) {
        SCOPED_TRACE(bad);
        log.clear();
        cAction a(cActionManager::GAME_STATUS_GIVE, bad, 1.0f, nullptr, 0, 1.0f, nullptr);
        cActionManager::processAction(&a, &e, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
        EXPECT_EQ(log.countHolding("status id"), 1u);
        // The 1 is the slot confusion had used before it was removed, so no further slot was taken
        // by the bad ids.
        EXPECT_EQ(e.mExtension_Status->mTotal, 1);
    }
}

TEST_F(Statuses, AllPlayersGetTheStatusWithoutASource) {
    cEntity a, b, benched;
    hero(a);
    hero(b);
    hero(benched);
    // An inactive player in the list is passed over.
    benched.mIsActive = false;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, &b, &benched};
    cGameChanger::status_Add_AllPlayers(DBStatusBH::rExperience_Bonus, 1, false, true, false);
    EXPECT_TRUE(a.hasStatus(DBStatusBH::rExperience_Bonus));
    EXPECT_TRUE(b.hasStatus(DBStatusBH::rExperience_Bonus));
    EXPECT_FALSE(benched.hasStatus(DBStatusBH::rExperience_Bonus));
    // At strength 1 the row adds a tenth to the normal gain of 1.
    EXPECT_FLOAT_EQ(a.mPlayerData->mBuff_EXPGainMult, 1.1f);
    // The list holds pointers to the local entities above, so it is emptied before they go out of
    // scope.
    cGameSaveManager::mPlayerEntitiesInGameSave = {};
}

// ---- Summons -----------------------------------------------------------------------------------------------

TEST_F(Statuses, SummonSlotsRefuseASeventhAndReuseTheLowestFree) {
    cEntityData body;
    body.mLevel = 3;
    cMapPosition at(4, 4, 0);
    // Six is the number of summon slots, and each request fills the next one.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(cGameChanger::summon_RequestSummon(&body, nullptr, &at, nullptr, 1)) << i;
    EXPECT_FALSE(cGameChanger::summon_RequestSummon(&body, nullptr, &at, nullptr, 1));
    int free = 0;
    EXPECT_FALSE(cSummonManager::canCreateSummon(free));
    // With no slot free the index is set to -1, so a caller must look at the result before using
    // it.
    EXPECT_EQ(free, -1);
    // Refused for the missing position, whatever the state of the slots.
    EXPECT_FALSE(cGameChanger::summon_RequestSummon(&body, nullptr, nullptr, nullptr, 1)) << "no position";

    // Kept in a variable before anything is removed, so the second call does not depend on what
    // the first does to the array.
    cEntityPlaceholder* second = cSummonManager::mStaticArray[1];
    cSummonManager::removeFromArray(cSummonManager::mStaticArray[0]);
    cSummonManager::removeFromArray(second);
    // As with the status slots, this is the highest count used and does not sink when a summon
    // goes.
    EXPECT_EQ(cSummonManager::mTotal_Current, 6);
    EXPECT_TRUE(cSummonManager::canCreateSummon(free));
    EXPECT_EQ(free, 0);
    // Six and not seven or eight: refused requests write no such line.
    EXPECT_EQ(log.countHolding("setting summon at index="), 6u);
    EXPECT_EQ(log.countHolding("removing summon from index="), 2u);

    cEntityPlaceholder* p = cSummonManager::mStaticArray[2];
    EXPECT_TRUE(p->mSummon_IsASummon);
    EXPECT_FALSE(p->mLegitimateKill) << "a summon's death gives no experience";
    EXPECT_FLOAT_EQ(p->mSummon_TimeLeft, 15);
}

TEST_F(Statuses, ASummonTakesItsCastersSide) {
    cFactionData casterSide, bodySide;
    DBFactionBH factions;
    // The faction table has to be loaded for the side that a player's summons are given.
    factions.loadDatabase();
    cEntityData body;
    body.mFaction = &bodySide;
    cMapPosition at(4, 4, 0);
    cEntityPlaceholder casterHome;
    casterHome.mCurrentFaction = &casterSide;
    cEntity caster, hero;
    caster.mLinkedPlaceholder = &casterHome;
    hero.setAsPlayer();
    struct Case {
        const char* what;
        cEntity* source;
        cFactionData* want;
    };
    // The side comes from the caster's record for an enemy, from a fixed creature faction for a
    // player, and from the summoned body itself if nobody cast it.
    const std::vector<Case> cases = {{"an enemy caster", &caster, &casterSide},
                                     {"a player's trap", &hero, DBFactionBH::rCreatureSameTeam},
                                     {"a map object", nullptr, &bodySide}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(cGameChanger::summon_RequestSummon(&body, cases[i].source, &at, nullptr, 1));
        // No summon is removed in between, so the case number is also the slot number.
        EXPECT_EQ(cSummonManager::mStaticArray[i]->mCurrentFaction, cases[i].want);
    }
    caster.mLinkedPlaceholder = nullptr;
}

TEST_F(Statuses, ASummonRunsOutByWorldTimeAndDiesOfItsHealth) {
    cEntityPlaceholder home;
    home.mSummon_IsASummon = true;
    home.mSummon_TimeLeft = 15;
    home.mLegitimateKill = false;
    cEntity e;
    live(e, 300, 300);
    e.mLinkedPlaceholder = &home;
    // Linked both ways: the manager holds the record and must reach the entity from it to kill it.
    home.mLinkedEntity = &e;
    cSummonManager::setSummon(&home, 0);
    cEntityPlaceholder away;
    // This record has no entity, as when its summon is out of view. It expires by state alone,
    // with no health to take away.
    away.mSummon_TimeLeft = 1;
    cSummonManager::setSummon(&away, 1);
    cEntityPlaceholder forever;
    forever.mSummon_TimeLeft = 0;
    cSummonManager::setSummon(&forever, 2);

    cGameTimer::mTimerMult_Generic = 0.5f;
    pf::Time::setFrameTimesForTest(1.0f / 60, 1);
    // A frame of 1/60 s at half speed takes 1/120 s off the time left, so 15 s need 1800 frames.
    // After 1798 the summon still lives; the second record with its 1 s was gone after about 120.
    for (int frame = 0; frame < 60 * 30 - 2; ++frame)
        cSummonManager::updateManual();
    EXPECT_FALSE(e.mIsDead) << "15 s at half speed last 30 s";
    EXPECT_EQ(away.mCurrentState, cEntityPlaceholder::STATE_INACTIVE) << "away from the camera it just goes";
    EXPECT_EQ(cSummonManager::mStaticArray[1], nullptr);
    // Four more frames reach 1802, which passes the end with room for rounding.
    for (int frame = 0; frame < 4; ++frame)
        cSummonManager::updateManual();
    EXPECT_TRUE(e.mIsDead);
    EXPECT_LE(e.mStatHP_, 0);
    EXPECT_EQ(cSummonManager::mStaticArray[0], nullptr);
    EXPECT_EQ(cSummonManager::mStaticArray[2], &forever) << "no time left above 0: never expires";
    e.mLinkedPlaceholder = nullptr;
}

TEST_F(Statuses, SummonPickListsHoldCapturableKindsByLevel) {
    DBEntity::resetAllForTest();
    DBEntity::setArraySize(8, 2);
    struct Kind {
        int level;
        float capture;
        bool boss;
        int list; // -1: in none
    };
    // The list is level / 15 without its remainder, and at most 9: 14 gives 0, 15 gives 1, 149
    // gives 9, and 400 would give 26 but goes to 9. A capture value of 0 or the boss mark keeps a
    // kind out of all lists.
    const std::vector<Kind> kinds = {{1, 0.5f, false, 0},   {14, 0.5f, false, 0},  {15, 0.5f, false, 1},
                                     {149, 0.5f, false, 9}, {400, 0.5f, false, 9}, {30, 0, false, -1},
                                     {30, 0.5f, true, -1}};
    std::vector<cEntityData*> rows;
    for (const Kind& k : kinds) {
        cEntityData* d = nullptr;
        DBEntity::cr(d, k.boss, {}, "", 0, 0, 1, k.level, 0, 0, nullptr, 1, 0, false, nullptr, nullptr, 1, "kind", 1,
                     "", 1, "", nullptr, "", nullptr, nullptr, {}, nullptr, "", false);
        ASSERT_NE(d, nullptr);
        // Set after the row is made and before the lists are filled, because the filling reads it
        // to decide who belongs.
        d->mCreature_CaptureDefence = k.capture;
        rows.push_back(d);
    }
    DBEntity::summon_FillCollections();
    ASSERT_EQ(DBEntity::mSummonEntityDataCollection.size(), 10u);
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].level);
        int foundIn = -1;
        for (size_t l = 0; l < 10; ++l) {
            const auto& c = DBEntity::mSummonEntityDataCollection[l];
            // Only the first mTotal entries are filled, so the search stops there and not at the
            // size of the array.
            for (int j = 0; j < c.mTotal; ++j)
                if (c.mArray[static_cast<size_t>(j)] == rows[i]) foundIn = static_cast<int>(l);
        }
        EXPECT_EQ(foundIn, kinds[i].list);
    }
    // One entry answers without drawing; two draw.
    const auto& one = DBEntity::mSummonEntityDataCollection[1];
    ASSERT_EQ(one.mTotal, 1);
    // Comparing the generator's state before and after shows whether a number was drawn. A
    // needless draw would shift every later random result.
    const pf::Random::State before = pf::Random::global().state();
    EXPECT_EQ(one.getRandom(), rows[2]);
    EXPECT_EQ(pf::Random::global().state(), before);
    const auto& two = DBEntity::mSummonEntityDataCollection[9];
    ASSERT_EQ(two.mTotal, 2);
    cEntityData* picked = two.getRandom();
    // Which of the two comes out depends on the generator, so either is accepted.
    EXPECT_TRUE(picked == rows[3] || picked == rows[4]);
    EXPECT_NE(pf::Random::global().state(), before);
    // A collection that nothing was added to answers null, so callers have to expect it.
    EXPECT_EQ(cSummonEntityDataCollection(4).getRandom(), nullptr);
}
