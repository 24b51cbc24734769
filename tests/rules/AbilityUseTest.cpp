// Casting an ability: the refusals in their order, what is paid, the shots, stealth, coins and unlocking.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/AbilityPool.h"
#include "combat/DBProjectile.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBSkillBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "rogue/cRogueManager.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "support/EntityStates.h"
#include "support/LogCapture.h"
#include "support/MessageQueue.h"
#include "ui/cGUIManager.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"
#include <functional>

namespace {
using A = DBAbilityBH;
using GC = cGameChanger;

// What the not-yet-built families and the skill family were asked.
struct Recorder : cGameChanger {
    // Names of the requests that reached notify_RequestNotBuilt, in call order; the entity is not
    // kept.
    std::vector<std::string> notBuilt;
    std::vector<std::pair<cSkillData*, float>> skillGifts;
    // Member initialisers run before the constructor body, so this still reads the old instance
    // before the body installs the recorder. The destructor puts it back, which makes the swap
    // last exactly as long as the object.
    cGameChanger* previous = mInstance;
    Recorder() { mInstance = this; }
    ~Recorder() override { mInstance = previous; }
    void notify_RequestNotBuilt(const char* op, cEntity*) override { notBuilt.emplace_back(op); }
    // Stores the skill and the amount in place of granting anything, so a test can check the
    // experience asked for without the hero's skills changing.
    void notify_SkillGiveExp(cEntity*, cSkillData* s, float amount, float) override {
        skillGifts.emplace_back(s, amount);
    }
};

class AbilityUse : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them: calls made
    // through mInstance land in the recorder for the whole life of the fixture.
    Recorder rules;
    std::unique_ptr<abilitytest::AbilityPool> pool;
    // Plain pointers without ownership: the seat belongs to the cPlayer container, and hero and
    // its player data belong to the pool. They dangle once TearDown has released those.
    cPlayer* seat = nullptr;
    cEntity* hero = nullptr;
    cPlayerData* p = nullptr;
    // Far above the cost of 100 used in these tests, so mana and stamina refuse a cast only where
    // a test lowers them.
    static constexpr float FULL = 1000;

    // Roots, physics and projectile templates come before the pool, and the pool before the seat
    // that takes control of its user. The random seed is fixed so that draws repeat from run to
    // run.
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Physics::reset(false);
        cProjectileTemplates::registerAll();
        pf::Random::global().seed(17);
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -100;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 100;
        pool = std::make_unique<abilitytest::AbilityPool>();
        hero = &pool->user;
        p = hero->mPlayerData;
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(hero, false);
        cVisualLogManager::resetToEmpty_ForNewGame();
        // This flag decides where a refusal is shown: in the log while it is false, in an error
        // box while it is true. The tests start from the log.
        cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
        // Totals come from the level and attributes at every recalculation: level 50 holds what a cast spends.
        p->mLevel = 50;
        hero->recalc_Entity(false);
        // Set after the recalculation, which works the totals out from the level; filled earlier,
        // the values would have been measured against the old totals.
        p->mStatMP = FULL;
        p->mStatSP = FULL;
    }
    // Messages and the seat go before the pool, because the seat still refers to the hero inside
    // it. Remaining objects are destroyed after that, and physics is reset once nothing is left
    // using it.
    void TearDown() override {
        cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
        cWindow_Message::resetAll();
        cPlayer::staticContainer_Clear();
        pool.reset();
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
    }
    // Writes the saved state with its locked flag false. Abilities start out locked here, so a
    // test that skips this gets a refusal.
    void unlock(const cAbilityData* a) { p->ability_SetSavedState(a->mIndexInDatabase, false, 0); }
    float cooldown(const cAbilityData* a) const {
        return p->mAbilityCooldown_TimeLeft[static_cast<size_t>(a->mIndexInDatabase)];
    }
    // Reads entry 0 of the visual log and gives an empty string when there is none or it is
    // inactive. That makes an empty string the sign of a silent refusal.
    static std::string lastLog() {
        return cVisualLogManager::mData.empty() || !cVisualLogManager::mData[0].mIsActive
                   ? ""
                   : cVisualLogManager::mData[0].mText;
    }
    // The live projectiles of a row, in pool order.
    static std::vector<cProjectile*> live(const cProjectileData* row) {
        std::vector<cProjectile*> out;
        // A row without a projectile or a prefab has nothing in flight, so callers can pass an
        // ability's link without testing it first.
        if (!row || !row->mUniquePrefabData) return out;
        // The list hangs on the prefab, which more than one row may use, so the row itself is
        // compared as well as the active flag.
        for (cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            if (pr && pr->mIsActive && pr->mProjectileData == row) out.push_back(pr);
        return out;
    }
    // All that a cast can take from the player. The floats are compared exactly, which is right
    // for a refusal: the values must be untouched, not merely close.
    struct Snapshot {
        float mp, sp, cd;
        int coins;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snap(const cAbilityData* a) const { return {p->mStatMP, p->mStatSP, cooldown(a), p->mAbilityCoins_}; }
};
} // namespace

namespace {
// One refusal: the row, what makes the cast refuse, and the short text the log shows.
struct Refusal {
    const char* label;
    // Copied when the table is initialised, before any fixture is set up, so the ability rows have
    // to exist by then.
    cAbilityData* ability;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in as arguments.
    void (*arrange)(cEntity* hero, cPlayer* seat, abilitytest::AbilityPool& pool);
    // Called after the cast and not stored as a string, because a text such as the cooldown's is
    // built from the player's state at that moment.
    std::string (*text)(const cPlayerData* p, const cAbilityData* a);
};

class AbilityRefusal : public AbilityUse, public ::testing::WithParamInterface<Refusal> {};

const Refusal REFUSALS[] = {
    // Fishing is told before the cooldown and the costs, which would refuse too.
    {"fishing", A::mHealthBoost1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) {
         // The hero is made afresh for every case, so one fishing record serves them all.
         static testsupport::Fishing fishing;
         fishing.start(*h);
         // Slot 52 is this ability's cooldown, as in the cooldown case below. With it running and
         // the mana at 0, three reasons hold at once, and the fishing text proves which is tested
         // first.
         h->mPlayerData->mAbilityCooldown_TimeLeft[52] = 1;
         h->mPlayerData->mStatMP = 0;
     },
     [](const cPlayerData*, const cAbilityData*) { return cLanguage::FISHING_CANT_USE_ABILITIES; }},
    {"busy input", A::mHealthBoost1,
     [](cEntity*, cPlayer* s, abilitytest::AbilityPool&) { s->mInputManager_Mem->mControl_IsPausedOverall = true; },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(a, true); }},
    {"cooldown", A::mHealthBoost1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) { h->mPlayerData->mAbilityCooldown_TimeLeft[52] = 1.5f; },
     [](const cPlayerData* p, const cAbilityData* a) {
         return cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(p, a, true);
     }},
    {"mana below the leniency", A::mHealthBoost1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) { h->mPlayerData->mStatMP = 93; },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(a, true); }},
    {"stamina below the leniency", A::mAOEStun1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) { h->mPlayerData->mStatSP = 80; },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(a, true); }},
    {"on a mount", A::mStealth1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) { testsupport::setRiding(*h, true); },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_ON_MOUNT(a, true); }},
    {"homing without a target", A::mProjectile_Fire1,
     [](cEntity*, cPlayer*, abilitytest::AbilityPool& pool) {
         // Kills everything in the pool's slots, which leaves a homing shot with nobody to aim at.
         // The same arrangement does not stop a non-homing attack, as a later test shows.
         for (cEntity* e : pool.slots)
             e->mIsDead = true;
     },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_NO_TARGET(a, true); }},
    {"a heal that would be wasted", A::mHealthBoost1,
     [](cEntity* h, cPlayer*, abilitytest::AbilityPool&) { h->mStatHP_ = h->mStatTHP; },
     [](const cPlayerData*, const cAbilityData* a) { return cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(a, true); }},
};
} // namespace

// The snapshot is taken after the case has been arranged, so the comparison shows what the cast
// did and not what the arrangement changed. The refusal must cost nothing, start no cooldown, show
// its own short text and fire nothing.
TEST_P(AbilityRefusal, IsToldAndChangesNothing) {
    const Refusal& c = GetParam();
    unlock(c.ability);
    c.arrange(hero, seat, *pool);
    const Snapshot before = snap(c.ability);
    EXPECT_FALSE(GC::ability_ProcessUse(c.ability, hero, true));
    EXPECT_EQ(snap(c.ability), before);
    EXPECT_EQ(lastLog(), c.text(p, c.ability));
    EXPECT_TRUE(live(c.ability->mLinkedProjectileData).empty());
}

INSTANTIATE_TEST_SUITE_P(InTheirOrder, AbilityRefusal, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<Refusal>& i) {
                             // Test names may hold letters, digits and underscores but no spaces,
                             // so "on a mount" becomes "on_a_mount".
                             std::string n = i.param.label;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(AbilityUse, LockedMissingAndDeadCastersAreRefusedSilently) {
    // Runs before the unlock, so the lock is the reason. Each later call removes that reason and
    // adds one other: no ability, no caster, a dead caster.
    EXPECT_FALSE(GC::ability_ProcessUse(A::mHealthBoost1, hero, true));
    EXPECT_FALSE(GC::ability_ProcessUse(nullptr, hero, true));
    unlock(A::mHealthBoost1);
    EXPECT_FALSE(GC::ability_ProcessUse(A::mHealthBoost1, nullptr, true));
    hero->mIsDead = true;
    EXPECT_FALSE(GC::ability_ProcessUse(A::mHealthBoost1, hero, true));
    EXPECT_EQ(lastLog(), "");
}

TEST_F(AbilityUse, APassiveShowsABoxOnlyWhileNoWindowIsOpen) {
    unlock(A::mFortifyHealth1);
    // A passive goes against the usual routing: with a window open it says nothing at all, and
    // with none open it uses a message box, leaving the log empty both times.
    cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
    EXPECT_FALSE(GC::ability_ProcessUse(A::mFortifyHealth1, hero, true));
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    EXPECT_FALSE(GC::ability_ProcessUse(A::mFortifyHealth1, hero, true));
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription,
              cLanguage::ABILITY_CANTUSE_ITSPASSIVE(A::mFortifyHealth1));
    EXPECT_EQ(lastLog(), "");
}

TEST_F(AbilityUse, ARefusalWhileAWindowIsOpenGoesToAnErrorBoxInItsLongForm) {
    unlock(A::mHealthBoost1);
    p->mStatMP = 10;
    // With a window open the text moves from the log to a box, and the false passed to the text
    // function below picks the long form in place of the short one.
    cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
    EXPECT_FALSE(GC::ability_ProcessUse(A::mHealthBoost1, hero, true));
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription,
              cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(A::mHealthBoost1, false));
    EXPECT_EQ(lastLog(), "");
}

TEST_F(AbilityUse, CostsOnBothSidesOfTheLeniencyAndWithoutTheTest) {
    struct Case {
        cAbilityData* ability;
        float mana, stamina;
        // costCheck is passed to the cast as its last argument; cast is the result expected from
        // it.
        bool costCheck, cast;
        float manaAfter, staminaAfter;
    };
    unlock(A::mHealthBoost1);
    unlock(A::mAOEStun1);
    // Mana 100 with 0.94 leniency, stamina 100 with 0.9; a short cast ends at 0.
    for (const Case& c :
         {Case{A::mHealthBoost1, 95, 0, true, true, 0, 0}, Case{A::mHealthBoost1, 93, 0, true, false, 93, 0},
          Case{A::mAOEStun1, 0, 90, true, true, 0, 0}, Case{A::mAOEStun1, 0, 80, true, false, 0, 80},
          Case{A::mHealthBoost1, 10, 0, false, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.mana) + "/" + std::to_string(c.stamina));
        // Below full health, so the heal is not turned down as wasted and the costs alone decide.
        hero->mStatHP_ = 20;
        p->mStatMP = c.mana;
        p->mStatSP = c.stamina;
        // An earlier case may have cast the same ability, and its running cooldown would refuse
        // this one before the costs were looked at.
        p->mAbilityCooldown_TimeLeft.assign(p->mAbilityCooldown_TimeLeft.size(), 0);
        EXPECT_EQ(GC::ability_ProcessUse(c.ability, hero, c.costCheck), c.cast);
        // Mana 95 passes the test at 94 but cannot cover 100, so it ends at 0 and not at -5. Mana
        // 93 is refused and stays 93. With the cost test off, even 10 casts and ends at 0.
        EXPECT_FLOAT_EQ(p->mStatMP, c.manaAfter);
        EXPECT_FLOAT_EQ(p->mStatSP, c.staminaAfter);
        // A refused cast must leave the cooldown at the 0 set above.
        EXPECT_FLOAT_EQ(cooldown(c.ability), c.cast ? c.ability->mCooldown_DelayMS : 0);
    }
    // The heal reached its caster.
    EXPECT_GT(hero->mStatHP_, 20);
}

TEST_F(AbilityUse, HomingShotsGoToEachTargetWithTheirDelays) {
    unlock(A::mProjectile_Fire3);
    unlock(A::mProjectile_Ice3);
    ASSERT_TRUE(GC::ability_ProcessUse(A::mProjectile_Fire3, hero, true));
    std::vector<cProjectile*> fire = live(A::mProjectile_Fire3->mLinkedProjectileData);
    // One target and three shots, so the delays are 0, 0.16 and 0.32. The count is asserted first
    // because the loop would otherwise pass on an empty list.
    ASSERT_EQ(fire.size(), 3u);
    for (size_t k = 0; k < fire.size(); ++k) {
        EXPECT_FLOAT_EQ(fire[k]->mDelayTillStartMS, 0.16f * static_cast<float>(k));
        EXPECT_EQ(fire[k]->mHomingOnly_TargetEntity, &pool->poisonedEnemy);
    }
    // Two targets, two shots each: k counts per target.
    ASSERT_TRUE(GC::ability_ProcessUse(A::mProjectile_Ice3, hero, true));
    std::vector<cProjectile*> ice = live(A::mProjectile_Ice3->mLinkedProjectileData);
    // The fire shots are still in flight, but live() filters by row, so the four counted are the
    // ice shots alone.
    ASSERT_EQ(ice.size(), 4u);
    // Listed by target first and shot second, the order in which they were put in the pool. The
    // delay starts again at 0 for the second target.
    const std::vector<std::pair<cEntity*, float>> want = {
        {&pool->enemy, 0}, {&pool->enemy, 0.16f}, {&pool->poisonedEnemy, 0}, {&pool->poisonedEnemy, 0.16f}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(ice[i]->mHomingOnly_TargetEntity, want[i].first);
        EXPECT_FLOAT_EQ(ice[i]->mDelayTillStartMS, want[i].second);
    }
}

// The counterpart to the homing refusal: with all slots dead this attack still fires one
// projectile and pays in full, leaving 900 of 1000 stamina.
TEST_F(AbilityUse, ANonHomingAttackFiresWithoutATargetAndPays) {
    unlock(A::mAOEStun1);
    for (cEntity* e : pool->slots)
        e->mIsDead = true;
    ASSERT_TRUE(GC::ability_ProcessUse(A::mAOEStun1, hero, true));
    EXPECT_EQ(live(A::mAOEStun1->mLinkedProjectileData).size(), 1u);
    EXPECT_FLOAT_EQ(p->mStatSP, FULL - 100);
    EXPECT_FLOAT_EQ(cooldown(A::mAOEStun1), 5);
}

TEST_F(AbilityUse, AStatusAlreadyOnThePlayerRefusesButAnEnemyAlwaysCounts) {
    cStatusData shield;
    // Index 0 matches the one-element mHasStatus list below, where a status is looked up by its
    // index.
    shield.mIndexInDatabase = 0;
    // A self-cast and an enemy-cast row carrying the same status.
    cAbilityData self = *A::mMagicAttackBuff1;
    self.mLinkedStatusData = &shield;
    // Without skills there is nothing for the successful cast to train. The copy for atEnemy is
    // made after this, so it carries the same status and the same missing skills.
    self.mSkillData = self.mSkillData_Extra = nullptr;
    cAbilityData atEnemy = self;
    atEnemy.mTargetingData = A::mProjectile_Ice2->mTargetingData;
    // Both rows were copied from one ability and share its index, so a single unlock and a single
    // cooldown slot serve them.
    unlock(&self);
    cEntityExtension_Status present(hero);
    present.mHasStatus.assign(1, true);
    hero->mExtension_Status = &present;
    const Snapshot before = snap(&self);
    EXPECT_FALSE(GC::ability_ProcessUse(&self, hero, true));
    EXPECT_EQ(snap(&self), before);
    EXPECT_EQ(lastLog(), cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(&self, true));
    // Goes through although the caster holds the status, since the row is aimed at an enemy. The
    // refusal before it started no cooldown, or the shared slot would have stopped this cast.
    EXPECT_TRUE(GC::ability_ProcessUse(&atEnemy, hero, true));
    EXPECT_FLOAT_EQ(p->mStatMP, FULL - self.mCost_Mana);
    // present is a local, so the hero must let go of it before it is destroyed.
    hero->mExtension_Status = nullptr;
}

TEST_F(AbilityUse, ASuccessfulCastTrainsBothSkillsByItsTargets) {
    unlock(A::mProjectile_Fire1);
    ASSERT_TRUE(GC::ability_ProcessUse(A::mProjectile_Fire1, hero, true));
    // One gift for the element and one for the extra skill, in that order.
    ASSERT_EQ(rules.skillGifts.size(), 2u);
    EXPECT_EQ(rules.skillGifts[0].first, DBSkillBH::rMagicElement_Fire);
    EXPECT_EQ(rules.skillGifts[1].first, DBSkillBH::rMagicDestruction);
    // min(10 + 10 x 0.35, 100) x 2 x (1 + 0.3 x one target) x tier 1, within the 0.9 to 1.1 draw; the extra skill half.
    const float base = 13.5f * 2 * 1.3f;
    EXPECT_GE(rules.skillGifts[0].second, base * 0.9f);
    EXPECT_LE(rules.skillGifts[0].second, base * 1.1f);
    EXPECT_GE(rules.skillGifts[1].second, base * 0.5f * 0.9f);
    EXPECT_LE(rules.skillGifts[1].second, base * 0.5f * 1.1f);
}

TEST_F(AbilityUse, StealthEndsOnlyForAPlayerThatHasIt) {
    cStatusData stealth;
    stealth.mIndexInDatabase = 0;
    stealth.mTick_Total_Base = 100;
    // The rules find the stealth row through this static. It points at a local here and is set
    // back to null at the end of the test.
    DBStatusBH::rStealth_CanBeNull = &stealth;
    // Adds the status through the game's own route and reports whether a status record came back,
    // so each setup step can be asserted.
    auto hide = [&](cEntity* e) {
        bool fresh = false;
        return GC::status_Add(e, &stealth, fresh, 1, false, nullptr, false, false) != nullptr;
    };
    // Called once with no stealth present, to show that this case passes without effect.
    GC::ability_RemoveStealthIfHaveIt(hero);
    ASSERT_TRUE(hide(hero));
    ASSERT_TRUE(hero->hasStatus(&stealth));
    GC::ability_RemoveStealthIfHaveIt(hero);
    EXPECT_FALSE(hero->hasStatus(&stealth));
    // The stun row ends the caster's stealth on use.
    ASSERT_TRUE(hide(hero));
    unlock(A::mAOEStun1);
    ASSERT_TRUE(GC::ability_ProcessUse(A::mAOEStun1, hero, true));
    EXPECT_FALSE(hero->hasStatus(&stealth));
    // Only a player's stealth is ended this way.
    cEntityExtension_Status enemyStatuses(&pool->enemy);
    // Gives the enemy a status record of its own, so that it can hold stealth and the refusal to
    // end it can be seen.
    pool->enemy.mExtension_Status = &enemyStatuses;
    ASSERT_TRUE(hide(&pool->enemy));
    GC::ability_RemoveStealthIfHaveIt(&pool->enemy);
    EXPECT_TRUE(pool->enemy.hasStatus(&stealth));
    // Both status lists are emptied while the stealth row still exists, then the enemy drops the
    // local extension and the static is cleared. Otherwise the teardown would meet pointers to
    // dead locals.
    hero->status_Reset_DontRecalcEntity(false);
    pool->enemy.status_Reset_DontRecalcEntity(false);
    pool->enemy.mExtension_Status = nullptr;
    DBStatusBH::rStealth_CanBeNull = nullptr;
}

TEST_F(AbilityUse, CoinsAreGivenToEveryPlayerAndTakenDownToZero) {
    // A gift of zero is accepted and changes nothing.
    GC::ability_GiveCoin_AllPlayers(0, false);
    EXPECT_EQ(p->mAbilityCoins_, 0);
    GC::ability_GiveCoin_AllPlayers(3, false);
    EXPECT_EQ(p->mAbilityCoins_, 3);
    EXPECT_EQ(pool->companion.mPlayerData->mAbilityCoins_, 3);
    // Takes 5 from a balance of 3 and stops at 0 instead of going negative. The companion's coins
    // are not part of this call.
    GC::ability_RemoveCoin(5, hero, false);
    EXPECT_EQ(p->mAbilityCoins_, 0);
    // The target is an enemy, so nothing may reach the hero: his balance is 0 before this and
    // exactly 4 after the action that follows.
    GC::ability_GiveCoin_SpecificPlayer(2, &pool->enemy, true);
    // Action 580 gives the coins of its first integer to its source.
    cActionManager::processAction(cAction::crAbilityCoin_GiveSpecificEntity(4, nullptr).get(), hero, nullptr, nullptr,
                                  1, hero, nullptr, nullptr);
    EXPECT_EQ(p->mAbilityCoins_, 4);
}

// The parameter is the roguelike mode: false takes the claim from a switch, true from the run's
// own claim list.
class AbilityCoinObject : public AbilityUse, public ::testing::WithParamInterface<bool> {};

TEST_P(AbilityCoinObject, GivesItsCoinsOnce) {
    const bool roguelike = GetParam();
    cGameSettings::MODE_ROGUELIKE = roguelike;
    // Sized to the full list and all unclaimed, so the index used below exists and has not been
    // taken.
    cRogueManager::mAbilityCoin_HasBeenClaimed.assign(cRogueManager::MAX_ABILITYCOINS, false);
    DBSwitch::resetAllForTest();
    DBSwitch::cr(); // switch 0 stays the empty switch
    cSwitchData* sw = DBSwitch::cr();
    sw->mAbilityCoinsToGive = 2;
    cMapObjectPlaceholder placeholder;
    // The flag means a different thing in each mode: an index into the run's coins, here 7, or the
    // index of the switch. The amount is 2 in both.
    placeholder.flag_Create(roguelike ? 7 : sw->mIndexInDatabase, 2);
    cMapObject coin;
    coin.mLinkedPlaceholder = &placeholder;
    GC::ability_ProcessCoinMapObject(hero, &coin, true);
    // The second touch of the same object must add nothing: the balance stays at 2 for the hero
    // and for the companion, not 4.
    GC::ability_ProcessCoinMapObject(hero, &coin, true);
    EXPECT_EQ(p->mAbilityCoins_, 2);
    EXPECT_EQ(pool->companion.mPlayerData->mAbilityCoins_, 2);
    EXPECT_EQ(lastLog(), cLanguage::ABILITY_GAINED_SHORT(2));
    if (!roguelike) {
        EXPECT_TRUE(sw->mIsActive);
    }
    // A static setting, put back so that later tests run in the main world.
    cGameSettings::MODE_ROGUELIKE = false;
}

INSTANTIATE_TEST_SUITE_P(MainWorldAndRoguelike, AbilityCoinObject, ::testing::Bool());

TEST_F(AbilityUse, TheFirstCoinExplainsItselfOnceThroughTheMessageBox) {
    DBTutorialBH tutorials;
    tutorials.loadDatabase();
    DBSwitch::resetAllForTest();
    // Uses up index 0, so the two switches made next are real ones.
    DBSwitch::cr();
    std::vector<cSwitchData*> switches = {DBSwitch::cr(), DBSwitch::cr()};
    // Both vectors have their full size from the start. The coins keep pointers to placeholders,
    // which growing the vector would invalidate.
    std::vector<cMapObjectPlaceholder> placeholders(2);
    std::vector<cMapObject> coins(2);
    for (size_t i = 0; i < 2; i++) {
        switches[i]->mAbilityCoinsToGive = 1;
        placeholders[i].flag_Create(switches[i]->mIndexInDatabase, 1);
        coins[i].mLinkedPlaceholder = &placeholders[i];
        // Two separate coins, each with its own switch, so both pay out; the explanation belongs
        // to the first, which is why two coins leave one message.
        GC::ability_ProcessCoinMapObject(hero, &coins[i], true);
    }
    EXPECT_EQ(p->mAbilityCoins_, 2);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mTitle, cLanguage::TUTORIAL_TITLE_GENERIC);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription, cLanguage::TUTORIAL_ABILITY_GOTCOIN());
    EXPECT_EQ(DBTutorialBH::mAbilityCoinSpending->mState, DBTutorialBH::ABILITYCOINSPENDING_GOT_COIN);
    // The tutorial table is a local, so the static list and the named rows are cleared before it
    // goes out of scope.
    DBTutorial::resetAllForTest();
    DBTutorialBH::mAbilityCoinSpending = DBTutorialBH::mCompanion = nullptr;
    DBTutorialBH::mCardAshwick = DBTutorialBH::mCardTutorial = nullptr;
}

TEST_F(AbilityUse, UnlockingAsksThenPaysAndRechecksAtTheConfirmation) {
    // Exactly the cost of the ability, so one missing coin is enough to turn the confirmation into
    // a refusal.
    p->mAbilityCoins_ = 1;
    GC::ability_RequestUnlock(hero, A::mFortifyHealth1);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    // The question names the ability in its colour, its cost and the coins held, both in blue.
    EXPECT_EQ(testsupport::queuedMessages()[0]->mTitle, "解锁天赋");
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription,
              "请先解锁" + A::mFortifyHealth1->getName_WithColor() + "附近找" +
                  cTextCol::blue(std::to_string(A::mFortifyHealth1->getAbilityCoinsRequired())) +
                  "天赋币？<br><br>可用的天赋币: " + cTextCol::blue("1"));
    // Still owned by the queued message, so it stays valid only while that message is in the
    // queue. The test runs it twice, without pressing the button.
    const cAction* yes = testsupport::queuedMessages()[0]->mActionOnYesPressed.get();
    ASSERT_NE(yes, nullptr);
    // The coin went elsewhere before the yes: the reason shows and nothing unlocks.
    p->mAbilityCoins_ = 0;
    cActionManager::processAction(yes, hero, nullptr, nullptr, 1, hero, nullptr, nullptr);
    // Holding enough coins when asked reserves nothing: the balance is tested again here, and the
    // reason arrives as a second message.
    EXPECT_TRUE(A::mFortifyHealth1->isLocked(p));
    EXPECT_EQ(testsupport::queuedMessages().size(), 2u);
    p->mAbilityCoins_ = 1;
    // The same action succeeds once the coin is back, which shows that the failed attempt did not
    // use it up.
    cActionManager::processAction(yes, hero, nullptr, nullptr, 1, hero, nullptr, nullptr);
    EXPECT_FALSE(A::mFortifyHealth1->isLocked(p));
    EXPECT_EQ(p->mAbilityCoins_, 0);
    // The passive takes effect at once.
    EXPECT_FLOAT_EQ(p->mBuff_Ability_HPMult, 1.05f);
    // A second tier whose parent is locked cannot even be asked for.
    GC::ability_RequestUnlock(hero, A::mStealth2);
    ASSERT_EQ(testsupport::queuedMessages().size(), 3u);
    // Searched for inside the description, since the reason is one part of a longer text.
    EXPECT_NE(testsupport::queuedMessages()[2]->mDescription.find(
                  cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(A::mStealth1)),
              std::string::npos);
}

TEST_F(AbilityUse, AnIdOutOfRangeLogsOneLineAndDoesNothing) {
    testsupport::LogCapture log;
    // Plenty of coins, so a lack of them cannot be what stops the unlock, and an unchanged 50
    // shows that none was spent.
    p->mAbilityCoins_ = 50;
    for (int id : {-1, 118, 9999}) {
        GC::ability_RequestUnlock_Fulfil(id, hero);
        // The same request through the action route, built here without an ability.
        cActionManager::processAction(cAction::crAbilityCoin_UnlockFulfil(nullptr, hero, nullptr).get(), hero, nullptr,
                                      nullptr, 1, hero, nullptr, nullptr);
    }
    // At least one warning for each of the three rounds.
    EXPECT_GE(log.count(pf::LogLevel::Warning), 3u);
    EXPECT_EQ(p->mAbilityCoins_, 50);
    // A row a shorter player record does not hold is refused with a line, not read past.
    cAbilityData beyond = *A::mHealthBoost1;
    // A copy of a working row with just the index changed, so the index is what sets it apart. The
    // copy leaves the shared row as it was.
    beyond.mIndexInDatabase = 200;
    EXPECT_FALSE(GC::ability_ProcessUse(&beyond, hero, true));
}
