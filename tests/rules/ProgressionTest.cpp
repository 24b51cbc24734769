/*
 * Runs the static death, respawn, experience, skill and attribute rules of cGameChanger and
 * cGameChangerBH against hand-built entities, with the formulas and databases set up anew for each
 * test. A test builds heroes and creatures on its stack, puts the heroes into the party slots of
 * cGameSaveManager, calls one rule and reads the results off the entities, the on-screen log, the
 * message queue or the fade. The slots, modes, log and seats are static and shared by the tests,
 * so the fixture or the test itself has to put them back. Where a test needs the awarded
 * experience to stay readable, it raises the need to 1e9 so that no level-up consumes it.
 */
#include <gtest/gtest.h>

#include "combat/cFormulaManager.h"
#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioMusic.h"
#include "combat/DBStatus.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cSummonManager.h"
#include "content/DBElementBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cVisualLogManager.h"
#include "entities/DBSkill.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveData.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "support/MessageQueue.h"
#include "support/TextCount.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

namespace {

// Hears every skill award as asked, and the hand-offs to families still to come.
class RecordingRules : public cGameChanger {
public:
    // One notification as it arrived. The pointers are borrowed from the test and the skill
    // database, so an entry is good only while those live.
    struct Award {
        cEntity* e;
        cSkillData* skill;
        float amount;
    };
    std::vector<Award> mAwards;
    std::vector<std::string> mNotBuilt;
    // Becomes the instance that the rules notify, so a static call such as exp_GiveCreature_Final
    // ends up in the overrides below.
    RecordingRules() { mInstance = this; }
    // Clears the pointer only while it still names this object, so an instance installed later is
    // not wiped by this one going away.
    ~RecordingRules() override {
        if (mInstance == this) mInstance = nullptr;
    }
    // Records and does nothing else: the base is not called, so no skill experience is applied
    // through this hook. The amount is the one passed in, and the last parameter is dropped.
    void notify_SkillGiveExp(cEntity* e, cSkillData* s, float amountIn, float) override {
        mAwards.push_back({e, s, amountIn});
    }
    // Keeps the name of the operation and drops the entity; the base handler does not run.
    void notify_RequestNotBuilt(const char* op, cEntity*) override { mNotBuilt.emplace_back(op); }
};

// Members are built in the order declared and destroyed in reverse, so the recorder is installed
// before the formulas and databases exist and is removed after they are gone.
class Progression : public ::testing::Test {
protected:
    RecordingRules rules;
    cFormulaManagerBH formulas;
    DBElementBH elements;
    DBSkillBH skills;
    DBStatusBH statuses;
    testsupport::LogCapture log;
    void SetUp() override {
        // A fixed seed makes the random part of the awards the same on each run; the tests still
        // compare those awards against a range, not one number.
        pf::Random::global().seed(5);
        elements.loadDatabase();
        skills.loadDatabase();
        statuses.loadDatabase();
        // Tests below index mData[0] and mData[1] directly, so the log has to be set up before the
        // test body runs.
        cVisualLogManager::init();
    }
    // Runs after the test body, when the entities on its stack are already destroyed. What is
    // reset here must therefore not reach back into them.
    void TearDown() override {
        // Status effects shown on the test's entities are scene objects.
        pf::Object::destroyAllNow();
        // The slots hold plain pointers to entities of the finished test; left in place they would
        // dangle into the next one.
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        // Both modes change the results of the rules (a speed-run raises awards, permanent death
        // ends the save), so a leftover true would alter later tests.
        cGameSettings::MODE_SPEEDRUN = false;
        cGameSettings::MODE_PERMADEATH = false;
        cPlayer::staticContainer_Clear();
    }
    // A player character in the party at a level, with its experience target from the formulas.
    static void hero(cEntity& e, int level = 1) {
        // Comes first because the lines below write through mPlayerData.
        e.setAsPlayer();
        e.mIsActive = true;
        e.mStatTHP = e.mStatHP_ = 500;
        e.mPlayerData->mLevel = level;
        e.mPlayerData->mEXP = 0;
        // Has to follow the assignment of mLevel, since the need depends on the level: 5 at level
        // 0, 165 at level 1, 540 at level 2.
        e.mPlayerData->mEXPTNL = cFormulaManager::mInstance->calcEXPTNL(e.mPlayerData);
        e.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    }
    // Ties entity and record together in both directions without owning either. With a leader,
    // hero() must have been called on it beforehand, because its player data receives the
    // creature.
    static void creature(cEntity& ce, cCreatureParty& c, cEntity* leader, int level = 1) {
        ce.mIsActive = true;
        ce.mStatTHP = ce.mStatHP_ = 100;
        ce.mCreaturePartyData = &c;
        c.mLinkedEntity = &ce;
        c.mLevel = level;
        c.mEXPTNL = cFormulaManagerBH::calcEXPTNL_CreatureParty(&c);
        c.mCreatureParty_BelongToPartyLeader = leader;
        // A creature without a leader is complete here; there is no party list to join.
        if (!leader) return;
        cPlayerData* p = leader->mPlayerData;
        // Stores at the old total and then raises it, so the first creature lands at index 0 and
        // the list stays without gaps.
        p->mCreatureParty_EntityList[static_cast<size_t>(p->mCreatureParty_EntityList_Total++)] = &ce;
    }
    // The on-screen log's newest line.
    static std::string newestLine() {
        // An empty log and a blank newest entry both give an empty string, which the tests read as
        // "no message".
        return cVisualLogManager::mData.empty() ? "" : cVisualLogManager::mData[0].mText;
    }
};

} // namespace

// ---- Death and respawn -------------------------------------------------------------------------------------

TEST_F(Progression, ADeathScreenFadesToBlackAndRespawnsAllPlayersAtFullBlack) {
    cEntity a;
    hero(a);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, nullptr, nullptr};
    // These numbers would cost all 30 points if the penalty applied (a tenth of 1000 is 100, more
    // than is held), so 30 left over at the end shows that it did not.
    a.mPlayerData->mEXP = 30;
    a.mPlayerData->mEXPTNL = 1000;
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&a, true);
    EXPECT_TRUE(a.mIsDead);
    EXPECT_FLOAT_EQ(a.mStatHP_, 0);
    EXPECT_FLOAT_EQ(a.mPlayerData->mStatMP, 0);
    EXPECT_FLOAT_EQ(a.mPlayerData->mStatSP, 0);
    // No seat: no penalty here, that is the seat's part.
    EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, 30);
    // The only hero in the party is now dead, which is what starts the death screen.
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FADE_TOBLACK);
    EXPECT_FLOAT_EQ(cFadeManager::mPercChanger.mSpeed, cGameSettings::GUI_FADEMANAGER_BASESPEED * 0.22f)
        << "no crystal bean: the faster fade";
    // The respawn is only queued as the action to run at full black; the hero stays dead until
    // then. The assertion stops the test before the pointer is used.
    ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete->mActionIndex,
              cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE);

    // A second call changes nothing.
    a.mPlayerData->mStatMP = 7;
    // Both changes are markers: a death handled twice would set the magic points back to 0 and
    // queue the respawn again. The entity is already dead, so neither may happen.
    cFadeManager::mAction_OnFadedToBlackComplete.reset();
    cGameChanger::death_HandleDeath(&a, nullptr, true);
    EXPECT_FLOAT_EQ(a.mPlayerData->mStatMP, 7);
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
}

// A seated hero's death with nobody to carry on: the boss bar it was fighting under closes, and the item it was
// dragging is let go rather than dropped later by the dead seat.
TEST_F(Progression, ASeatedHerosDeathClosesTheBossBarAndLetsGoOfTheDrag) {
    cPlayer::staticContainer_Init();
    cPlayer* seat = cPlayer::getPlayer();
    ASSERT_NE(seat->mDragAndDropManager, nullptr);
    cEntity a;
    hero(a);
    // The link between seat and hero has two ends, and both are set by hand here.
    a.mControlledByPlayer = seat;
    seat->mCurrentlyControllingEntity = &a;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, nullptr, nullptr};
    // Only its address matters: it stands for a boss bar that is open at the moment of death.
    cEntity boss;
    cWindow_BossHP::mCurrentlySyncedBossEntity = &boss;
    seat->mDragAndDropManager->mCurrentState = cDragAndDropManager::STATE_DRAGGINGFROM_INVENTORY;
    // A tenth of the need is 100 but only 30 is held, so the whole 30 goes and the log line names
    // 30, not 100.
    a.mPlayerData->mEXP = 30;
    a.mPlayerData->mEXPTNL = 1000;
    cGameChanger::death_HandleDeath(&a, nullptr, true);
    EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, 0) << "the seat's hero pays the penalty";
    EXPECT_EQ(newestLine(), cLanguage::EXPERIENCE_LOST_FROMDEATH(30));
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, nullptr);
    EXPECT_EQ(seat->mDragAndDropManager->mCurrentState, cDragAndDropManager::STATE_INACTIVE);
    EXPECT_TRUE(cAudioMusic::mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_);
    // The hero is destroyed when this body ends, before the fixture clears the seats, so the seat
    // must not keep pointing at it.
    seat->mCurrentlyControllingEntity = nullptr;
    // The flag is static and would otherwise stay set for the tests that follow.
    cAudioMusic::mDeath_HasJustPlayedDeathMusic_IgnoreAllRequestsUntilCleared_ = false;
}

// Calls the penalty directly, without a death around it. The loss is the smaller of the experience
// held and a tenth of the need, so experience cannot go below zero.
TEST_F(Progression, TheDeathPenaltyTakesATenthOfTheNeedAtMostWhatIsHeld) {
    struct Case {
        // The last field is used as a yes or no: zero expects a blank newest line, anything else
        // the loss message.
        float held, need, lost;
        size_t lines;
    };
    // With a need of 1000 the loss is capped at 100: 500 held drops to 400, while 30 held drops to
    // 0. Half a point is still taken, but being under one point it is not reported.
    const std::vector<Case> cases = {{30, 1000, 30, 1}, {500, 1000, 100, 1}, {0, 1000, 0, 0}, {0.5f, 1000, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        cEntity a;
        hero(a);
        a.mPlayerData->mEXP = c.held;
        a.mPlayerData->mEXPTNL = c.need;
        // Blanks the newest entry, so a message left by the previous case cannot pass for this
        // one's.
        cVisualLogManager::mData[0].set(0, "");
        cGameChangerBH::death_HandleDeath_PlayerPenalty(&a, a.mPlayerData, true);
        EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, c.held - c.lost);
        EXPECT_EQ(newestLine(), c.lines ? cLanguage::EXPERIENCE_LOST_FROMDEATH(c.lost) : "")
            << "a line only for a whole point or more";
        // The penalty takes experience within the level and does not lower the level itself.
        EXPECT_EQ(a.mPlayerData->mLevel, 1);
    }
}

// Covers three situations in turn: a whole party to bring back, a party with a companion who is
// not unlocked yet, and nobody to bring back at all. Each narrows where the spawn position can
// come from.
TEST_F(Progression, RespawningAllReturnsPlayerStatesOneToThreeToFullAtTheFirstSpawn) {
    cEntity a, b, c, locked;
    for (cEntity* e : {&a, &b, &c, &locked})
        hero(*e);
    a.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    b.mPlayerData->mPlayerState = cPlayerData::STATE_BENCHED_AND_HIDDEN;
    c.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    // The two spawns differ so that the result shows which one was used. The entity in the first
    // slot decides, and the others follow it to 12.5, 7.5 instead of going to their own.
    a.mPlayerData->mSpawnPosition.set(12.5f, 7.5f, 0);
    b.mPlayerData->mSpawnPosition.set(90, 90, 0);
    // Health and magic start at 0, so finding them at their maximum afterwards proves the refill.
    for (cEntity* e : {&a, &b, &c}) {
        e->mIsDead = true;
        e->mStatHP_ = 0;
        e->mPlayerData->mStatMP = 0;
    }
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, &b, &c};
    // No position is handed in, so it has to be worked out from the entities being respawned.
    cGameChanger::death_RespawnAllPlayerEntities(false, true, nullptr, false, false, false);
    for (cEntity* e : {&a, &b, &c}) {
        EXPECT_FALSE(e->mIsDead);
        EXPECT_FLOAT_EQ(e->mStatHP_, e->mStatTHP);
        EXPECT_FLOAT_EQ(e->mPlayerData->mStatMP, e->mPlayerData->mStatTMP);
        // A respawned player is given 2.5 of immortality, so it is not killed again on the spot.
        EXPECT_FLOAT_EQ(e->mPlayerData->mImmortalAfterRespawn, 2.5f);
        EXPECT_FLOAT_EQ(e->mMapPosition->mX, 12.5f) << "all at the first respawned entity's spawn";
        EXPECT_FLOAT_EQ(e->mMapPosition->mY, 7.5f);
    }
    EXPECT_EQ(log.countHolding("sendEntitiesToSpawnPoint=True, resolvedspawnpos=12.5"), 1u);
    // A companion not met yet is no one's to bring along: it keeps waiting where it stood.
    locked.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    // A position unlike any spawn in this test, so that any move would show.
    locked.mMapPosition->set(40.5f, 30.5f, 0);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, &locked, nullptr};
    // Dead again, so the second call has one entity to respawn and a spawn to resolve beside the
    // locked one.
    a.mIsDead = true;
    cGameChanger::death_RespawnAllPlayerEntities(false, true, nullptr, false, false, false);
    EXPECT_FLOAT_EQ(locked.mMapPosition->mX, 40.5f);
    EXPECT_FLOAT_EQ(locked.mMapPosition->mY, 30.5f);

    // Neither a position nor anyone to respawn: one line, and the new game's start.
    locked.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&locked, nullptr, nullptr};
    // The earlier calls wrote lines of the same kind; clearing makes the counts below belong to
    // the next call alone.
    log.clear();
    // With no entity to take a spawn from, this static position is the fallback, and 3.5 is what
    // the log line must then show.
    cNewGameManagerBH::NEWGAME_STARTINGPOSITION.set(3.5f, 4.5f, 0);
    cGameChanger::death_RespawnAllPlayerEntities(false, true, nullptr, false, false, false);
    EXPECT_EQ(log.countHolding("no position and no entity to respawn"), 1u);
    EXPECT_EQ(log.countHolding("resolvedspawnpos=3.5"), 1u);
    // Static, so it is put back for the tests after this one.
    cNewGameManagerBH::NEWGAME_STARTINGPOSITION = {};
}

// Arrows stuck in a body end with its death; one that has since been knocked loose (hangs elsewhere) flies on,
// and the body's list is empty for the next user of the pooled entity.
TEST_F(Progression, ADeathEndsTheProjectilesStillHangingOnTheBody) {
    // Scene objects made here are not deleted by the test; destroyAllNow in the fixture's TearDown
    // ends them.
    pf::Object* body = pf::Object::create("rat");
    cEntity* rat = body->addComponent<cEntity>();
    rat->mIsActive = true;
    pf::Object* elsewhere = pf::Object::create("elsewhere");
    std::vector<cProjectile*> arrows;
    for (int i = 0; i < 3; ++i) {
        cProjectile* p = pf::Object::create("arrow")->addComponent<cProjectile>();
        p->setActive(true);
        // Adding a projectile also makes its object a child of the body, which the loop below
        // checks.
        rat->parentedProjectile_Add(p);
        arrows.push_back(p);
    }
    // A null projectile is ignored: the total stays at 3.
    rat->parentedProjectile_Add(nullptr);
    EXPECT_EQ(rat->mParentedProjectiles_Total, 3);
    EXPECT_GE(rat->mParentedProjectiles_Array.size(), 3u) << "the list grows past its first two";
    for (cProjectile* p : arrows)
        EXPECT_EQ(p->object()->parent(), body);
    // The arrow moves away but keeps its place in the body's list, so the death has to look at the
    // actual parent and cannot go by the list alone.
    arrows[1]->object()->setParent(elsewhere, true);
    cGameChanger::death_HandleDeath(rat, nullptr, false);
    EXPECT_FALSE(arrows[0]->mIsActive);
    EXPECT_TRUE(arrows[1]->mIsActive) << "no longer on the body";
    EXPECT_FALSE(arrows[2]->mIsActive);
    // The list is emptied as a whole, including the entry of the arrow that was spared.
    EXPECT_EQ(rat->mParentedProjectiles_Total, 0);
}

// Experience needs both a killer and a legitimate kill. The second case has a killer without
// legitimacy and the third the reverse, so each condition is tested on its own.
TEST_F(Progression, DeathByKind) {
    // Shared by all the cases, so its kill counter carries on from one to the next and is compared
    // as a difference.
    cEntityData ratBody;
    ratBody.mLevel = 10;
    ratBody.mHuntingJournal_IncludedInHuntingJournal = true;
    cEntity killer;
    hero(killer, 1);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&killer, nullptr, nullptr};
    struct Case {
        const char* what;
        bool legitimate, withKiller, summon;
        // Only whether this is above zero is used; the amount itself is random and is checked as a
        // range.
        float expGained;
        bool staysActive;
    };
    const std::vector<Case> cases = {
        {"enemy killed by a player", true, true, false, 86 * 0.9f, false},
        {"enemy fallen into a pit", false, true, false, 0, false},
        {"enemy without a killer", true, false, false, 0, false},
        {"summon", false, true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, with a need far beyond the award, so whatever is gained stays in
        // mEXP and can be read directly.
        killer.mPlayerData->mLevel = 50;
        killer.mPlayerData->mEXP = 0;
        killer.mPlayerData->mEXPTNL = 1e9f;
        cEntityPlaceholder home;
        home.setEntityData(&ratBody);
        home.mSummon_IsASummon = c.summon;
        // Occupies slot 0, so the null check after the death has something to prove in the summon
        // case.
        if (c.summon) cSummonManager::setSummon(&home, 0);
        cEntity rat;
        rat.mIsActive = true;
        rat.mEntityData = &ratBody;
        rat.mLinkedPlaceholder = &home;
        rat.mLegitimateKill = c.legitimate;
        rat.mStatHP_ = rat.mStatTHP = 50;
        const int32_t killsBefore = ratBody.mHuntingJournal_NumberKilled;
        cGameChanger::death_HandleDeath(&rat, c.withKiller ? &killer : nullptr, false);
        EXPECT_TRUE(rat.mIsDead);
        // The hunting journal counts the kills that give experience, and no other death.
        EXPECT_EQ(ratBody.mHuntingJournal_NumberKilled - killsBefore, c.expGained > 0 ? 1 : 0);
        EXPECT_EQ(rat.mIsActive, c.staysActive);
        // Experience (int)(10 x 25 x 0.3) + 11 = 86, times a random 0.9 to 1.2.
        if (c.expGained > 0) {
            // The range is 77.4 to 103.2, widened by 0.01 on both sides for float rounding.
            EXPECT_GE(killer.mPlayerData->mEXP, 86 * 0.9f - 0.01f);
            EXPECT_LE(killer.mPlayerData->mEXP, 86 * 1.2f + 0.01f);
        } else {
            EXPECT_FLOAT_EQ(killer.mPlayerData->mEXP, 0);
        }
        EXPECT_EQ(cSummonManager::mStaticArray[0], nullptr) << "a dead summon frees its slot";
        // The placeholder is a local that the rat does not own, so the link is cut before both go
        // out of scope.
        rat.mLinkedPlaceholder = nullptr;
    }
}

// A resident's death and respawn recompute its home's completion at once (the value counts living residents).
TEST_F(Progression, AResidentsDeathAndRespawnRecomputeItsHomesCompletion) {
    cPOIData town;
    town.mProsperityData = std::make_unique<cProsperityData>();
    cProsperityData& tracker = *town.mProsperityData;
    // The tracker belongs to the town and points back to it; both ends are needed for the
    // completion to be recomputed.
    tracker.mLinkedPOIData = &town;
    cCharacterData baker, smith;
    // The number of residents expected, set to match the two added below. Completion is living
    // residents divided by residents: 1 of 2 gives 0.5.
    tracker.mCharacter_Residents_INITDATABASEPRECOUNT = 2;
    for (cCharacterData* c : {&baker, &smith}) {
        c->mBelongsToRegion = &town;
        tracker.addCharacterToArray(c);
    }
    smith.mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    // Needed here because the smith's state was written directly. Nothing below calls it again, so
    // later changes of the value come from the death and respawn rules.
    tracker.recalcProsperity();
    ASSERT_FLOAT_EQ(tracker.getProsperityValue(), 0.5f);

    // The baker dies in the world: her body, her map record and her character row.
    cEntityData body;
    cEntityPlaceholder home;
    home.setEntityData(&body);
    // The path by which a body's death reaches the town: entity to placeholder, placeholder to
    // character, character to region.
    home.mCharacterData = &baker;
    cEntity e;
    e.mIsActive = true;
    e.mEntityData = &body;
    e.mLinkedPlaceholder = &home;
    e.mStatHP_ = e.mStatTHP = 50;
    cGameChanger::death_HandleDeath(&e, nullptr, true);
    EXPECT_TRUE(baker.isDead());
    // Neither of the two residents is alive now, and 0 of 2 gives 0.
    EXPECT_FLOAT_EQ(tracker.getProsperityValue(), 0.0f);

    // The smith, off the loaded map, is respawned.
    cGameChanger::death_RespawnCharacter(&smith, 1.0f);
    EXPECT_FLOAT_EQ(tracker.getProsperityValue(), 0.5f);
    e.mLinkedPlaceholder = nullptr;
}

// The share is a fraction of maximum health: 0.5 of the hero's 500 brings it back with 250. A
// share of 0 leaves the dead entity untouched rather than alive at zero health.
TEST_F(Progression, ARevivalSpellBringsBackAPlayerEntityWithTheGivenShare) {
    cEntity a;
    hero(a);
    a.mIsDead = true;
    a.mStatHP_ = 0;
    cGameChanger::death_RespawnEntity_FromSpell(&a, 0);
    EXPECT_TRUE(a.mIsDead) << "nothing for a share of 0";
    cGameChanger::death_RespawnEntity_FromSpell(&a, 0.5f);
    EXPECT_FALSE(a.mIsDead);
    EXPECT_FLOAT_EQ(a.mStatHP_, a.mStatTHP * 0.5f);
}

// The last hero standing falls in permanent-death mode: the save is finished and the box that ends the game names
// the highest level of the party (the companion's here, out on another map), with no death screen behind it.
TEST_F(Progression, APermanentDeathFinishesTheSaveAndSaysGoodbye) {
    cEntity a, mate;
    hero(a, 7);
    hero(mate, 12);
    // The mate is not killed in this test, yet the save is still expected to finish. It also
    // supplies the 12 in the message, which is higher than the dying hero's 7.
    mate.mMapPosition->set(4.5f, 4.5f, 3);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, nullptr, &mate};
    cGameSaveData save;
    // The save is a local that the manager only borrows, so the pointer is cleared again at the
    // end of the test.
    cGameSaveManager::mCurrentGameSave = &save;
    cGameSettings::MODE_PERMADEATH = true;
    // Boxes left in the queue would upset the count of exactly one below.
    cWindow_Message::resetAll();
    cGameChanger::death_ForceKill_UsuallyForEnemyOnly(&a, true);
    EXPECT_TRUE(save.mPermaDeath_Complete);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->mDescription,
              "Death has taken you, level 12!\n\nPermanent-Death mode is enabled.\n\nThank you for playing.");
    ASSERT_NE(boxes[0]->mActionOnYesPressed, nullptr);
    // The return to the main menu hangs on the box's confirm action, so it waits for the player to
    // answer.
    EXPECT_EQ(boxes[0]->mActionOnYesPressed->mActionIndex, cActionManager::GAME_PERMADEATH_RETURN_TO_MAINMENU);
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete, nullptr) << "no respawn follows";
    cWindow_Message::resetAll();
    cGameSaveManager::mCurrentGameSave = nullptr;
}

// What the end of the death animation leaves: ordinary bodies and characters dead for good leave the map, a
// revivable character and a player lie where they fell, a party creature shrinks away and says so unless its
// message was switched off for this once.
TEST_F(Progression, WhatTheEndOfADeathLeavesBehind) {
    // One body description for all the kinds; what sets them apart is which of player data,
    // character or creature record the entity carries.
    cEntityData body;
    body.mStatTHP = 80;
    enum Kind { ENEMY, REVIVABLE, DEAD_CHARACTER, PLAYER, CREATURE, CREATURE_QUIET };
    struct Case {
        const char* what;
        Kind kind;
        bool staysActive;
        // Compared only where a character or a creature record exists to hold it; for the enemy
        // and the player the value is not looked at.
        int32_t state;
    };
    const std::vector<Case> cases = {
        {"enemy", ENEMY, false, cEntityPlaceholder::STATE_DEAD},
        {"revivable character", REVIVABLE, true, cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED},
        {"character dead for good", DEAD_CHARACTER, false, cEntityPlaceholder::STATE_DEAD},
        {"player", PLAYER, true, cEntityPlaceholder::STATE_DEAD},
        {"party creature", CREATURE, true, cEntityPlaceholder::STATE_DEAD},
        {"party creature, message off", CREATURE_QUIET, true, cEntityPlaceholder::STATE_DEAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with a fresh log, so a creature's farewell from the case before cannot
        // be mistaken for this one's.
        cVisualLogManager::init();
        cCharacterData character("Bram");
        cEntityPlaceholder home;
        home.setEntityData(&body);
        cEntity e;
        std::unique_ptr<cCreatureParty> record;
        if (c.kind == PLAYER) hero(e);
        e.mIsActive = true;
        e.mEntityData = &body;
        // Comes after hero(), which had set the player's health to 500, so all the kinds die with
        // the same 80.
        e.mStatHP_ = e.mStatTHP = 80;
        if (c.kind == REVIVABLE || c.kind == DEAD_CHARACTER) {
            character.mDeath_CanBeRevived = c.kind == REVIVABLE;
            home.mCharacterData = &character;
            e.mLinkedPlaceholder = &home;
        }
        if (c.kind == CREATURE || c.kind == CREATURE_QUIET) {
            record = std::make_unique<cCreatureParty>(&e);
            record->mName = "Wolf";
            record->mTemporariliyDisableDeathMessage = c.kind == CREATURE_QUIET;
            e.mCreaturePartyData = record.get();
        }
        // The first half of a death: it sets the state and the counter. The removal from the map
        // is left to the second half, called by hand below in place of the animation.
        cGameChanger::death_HandleDeath(&e, nullptr, true);
        EXPECT_FLOAT_EQ(e.mDeathBackupCounter, 2);
        if (e.mLinkedPlaceholder) {
            EXPECT_EQ(character.mEntityState_Current, c.state);
        }
        if (record) {
            EXPECT_EQ(record->mEntityState_Current, c.state);
        }
        cGameChanger::death_HandleDeath_AnimationFinished(&e);
        EXPECT_EQ(e.mIsActive, c.staysActive);
        if (record) {
            // Compares two truths: the loud creature must have written its line, and the other
            // kind with a record must not have.
            EXPECT_EQ(newestLine() == cLanguage::creature_Died(record.get()), c.kind == CREATURE);
            EXPECT_FALSE(record->mTemporariliyDisableDeathMessage) << "switched off for one death only";
        }
        // These point at locals of this round, so they are cut before the round ends and destroys
        // them.
        e.mLinkedPlaceholder = nullptr;
        e.mCreaturePartyData = nullptr;
        home.mCharacterData = nullptr;
    }
}

// A character revived with no body on the map goes back to where a new game has it, its record and its map
// record alive with the body's full health; a creature kept out of the game is not revived, and one without a
// leader only stands up in its record.
TEST_F(Progression, RevivalsOfWhatHasNoBodyOrNoLeader) {
    cEntityData body;
    body.mStatTHP = 321;
    cCharacterData bram("Bram");
    // Differs from the current position of 40, 41 set in the loop, so arriving here proves that
    // the character was moved.
    bram.mMapPosition_NewGameDefault.set(5.5f, 6.5f, 2);
    cEntityPlaceholder home;
    home.setEntityData(&body);
    home.mCharacterData = &bram;
    bram.mLinkedPlaceholder = &home;
    // The same revival without and with a placeholder. The cast gives both list elements one type;
    // a bare nullptr beside a pointer would not compile here.
    for (cEntityPlaceholder* withRecord : {static_cast<cEntityPlaceholder*>(nullptr), &home}) {
        SCOPED_TRACE(withRecord ? "with its map record" : "without one");
        // All the fields a revival changes are set back in each round, so the second does not pass
        // on the results of the first.
        bram.mLinkedPlaceholder = withRecord;
        bram.mEntityState_Current = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
        bram.mMapPosition_Current_.set(40, 41, 2);
        home.mCurrentState = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
        home.mCurrentHP = 0;
        home.mMapPosition.set(40, 41, 2);
        cGameChanger::death_RespawnCharacter(&bram, 1.0f);
        EXPECT_EQ(bram.mEntityState_Current, cEntityPlaceholder::STATE_ALIVE);
        EXPECT_FLOAT_EQ(bram.mJustRevived_TimeLeftTillFullyComeToTerms, 420);
        EXPECT_FLOAT_EQ(bram.mMapPosition_Current_.mX, 5.5f);
        EXPECT_FLOAT_EQ(bram.mMapPosition_Current_.mY, 6.5f);
        if (withRecord) {
            EXPECT_EQ(home.mCurrentState, cEntityPlaceholder::STATE_ALIVE);
            // There is no entity to take a maximum from, so the full health is the 321 of the
            // body's data.
            EXPECT_FLOAT_EQ(home.mCurrentHP, 321);
            EXPECT_FLOAT_EQ(home.mMapPosition.mX, 5.5f);
        }
    }
    bram.mLinkedPlaceholder = nullptr;
    home.mCharacterData = nullptr;

    cEntity wolf;
    auto c = std::make_unique<cCreatureParty>(&wolf);
    wolf.mCreaturePartyData = c.get();
    c->mEntityState_Current = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
    c->mTemporariliyNotInGame = true;
    // A marker: a refused revival must leave it at 1.5, and a carried-out one sets it to 0.
    wolf.mDeathBackupCounter = 1.5f;
    cGameChanger::death_RespawnCreatureParty(c.get(), true, 1.0f, true);
    EXPECT_EQ(c->mEntityState_Current, cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED) << "out of the game";
    EXPECT_FLOAT_EQ(wolf.mDeathBackupCounter, 1.5f);
    c->mTemporariliyNotInGame = false;
    // Empties the log, so the blank newest line checked below shows that this revival wrote
    // nothing.
    cVisualLogManager::init();
    cGameChanger::death_RespawnCreatureParty(c.get(), true, 1.0f, true);
    EXPECT_EQ(c->mEntityState_Current, cEntityPlaceholder::STATE_ALIVE);
    EXPECT_FLOAT_EQ(wolf.mDeathBackupCounter, 0);
    EXPECT_EQ(newestLine(), "") << "without a leader nothing more happens";
    wolf.mCreaturePartyData = nullptr;
}

// ---- Experience --------------------------------------------------------------------------------------------

TEST_F(Progression, AnAwardIsSharedAmongTheActivePartyPlayers) {
    struct Case {
        int receivers;
        bool speedRun;
        float each;
    };
    // 100 x 1.5 multiplier: alone 150; shared by n, / n x 1.4; speed-run x 1.5 more.
    const std::vector<Case> cases = {{1, false, 150}, {2, false, 105}, {3, false, 70}, {2, true, 157.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receivers);
        SCOPED_TRACE(c.speedRun);
        // Set in each round, so the speed-run of one case does not leak into another.
        cGameSettings::MODE_SPEEDRUN = c.speedRun;
        cEntity a, b, d, dead;
        for (cEntity* e : {&a, &b, &d, &dead}) {
            hero(*e, 50);
            e->mPlayerData->mEXPTNL = 1e9f;
        }
        dead.mIsDead = true;
        // With a single receiver the dead player fills the second slot, so the award of 150
        // undivided also shows that the dead do not count in the sharing. Two receivers get 150 /
        // 2 x 1.4 = 105 each.
        cGameSaveManager::mPlayerEntitiesInGameSave = {&a, c.receivers >= 2 ? &b : &dead,
                                                       c.receivers >= 3 ? &d : nullptr};
        EXPECT_FLOAT_EQ(cGameChanger::exp_Give(&a, 100, 1.5f, true, false), c.each);
        EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, c.each);
        if (c.receivers >= 2) {
            EXPECT_FLOAT_EQ(b.mPlayerData->mEXP, c.each);
        }
        EXPECT_FLOAT_EQ(dead.mPlayerData->mEXP, 0) << "a dead player is no receiver";
    }
}

// A single call loops through as many levels as the award pays for, subtracting each level's need.
// A level is gained only when the experience held is more than the need, not when it equals it.
TEST_F(Progression, OneAwardCoversSeveralLevelsWithOneRefill) {
    cEntity a;
    hero(a, 0);
    // Nearly dead, so the refill is visible.
    a.mStatHP_ = 3;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, nullptr, nullptr};
    // Level 0 needs 5, level 1 needs 165, level 2 needs 540.
    EXPECT_FLOAT_EQ(cGameChanger::exp_Give(&a, 5 + 165 + 10, 1, false, false), 180);
    // 180 less 5 leaves 175 at level 1, and less 165 leaves 10 at level 2, which is under the 540
    // needed next.
    EXPECT_EQ(a.mPlayerData->mLevel, 2);
    EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, 10);
    EXPECT_FLOAT_EQ(a.mPlayerData->mEXPTNL, 540);
    EXPECT_FLOAT_EQ(a.mStatHP_, a.mStatTHP) << "a level-up refills health";
    // Exactly the need does not level.
    cGameChanger::exp_Give(&a, 530, 1, false, false);
    EXPECT_EQ(a.mPlayerData->mLevel, 2);
    // 10 + 530 was exactly 540; this half point takes it to 540.5 and over the edge.
    cGameChanger::exp_Give(&a, 0.5f, 1, false, false);
    EXPECT_EQ(a.mPlayerData->mLevel, 3);
}

TEST_F(Progression, TheLevelCapStopsAwardsButStillCountsInTheShare) {
    cEntity a, capped;
    hero(a, 99);
    hero(capped, 99);
    capped.mPlayerData->mEXP = 0;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&capped, &a, nullptr};
    // Far more than level 99 needs, and not shared, so the other hero stays out of it. At level
    // 100 the rest is thrown away, not kept as experience.
    cGameChanger::exp_Give(&capped, 2e7f, 1, false, false);
    EXPECT_EQ(capped.mPlayerData->mLevel, 100);
    EXPECT_FLOAT_EQ(capped.mPlayerData->mEXP, 0);
    // The need is the formula's for the reached level, as every recalculation sets it.
    EXPECT_FLOAT_EQ(capped.mPlayerData->mEXPTNL, cFormulaManager::mInstance->calcEXPTNL(capped.mPlayerData));
    EXPECT_FLOAT_EQ(cGameChanger::exp_Give_Final(capped.mPlayerData, 50, 1), 0);
    // Keeps this hero below the cap and its gain readable: 100 / 2 x 1.4 = 70, although only one
    // of the two can use its share.
    a.mPlayerData->mEXPTNL = 1e9f;
    cGameChanger::exp_Give(&a, 100, 1, true, false);
    EXPECT_FLOAT_EQ(a.mPlayerData->mEXP, 70) << "the capped player counts in the division";
}

// The award is addressed to a creature but handled for its leader's whole party: the returned
// value is the leader's share, and the creatures' shares are found only in their records.
TEST_F(Progression, ADeadLeadersCreaturesStillReceive) {
    cEntity leader, ce1, ce2;
    hero(leader, 10);
    cCreatureParty c1(&ce1), c2(&ce2);
    // Registers the creature in the leader's list, through which the award finds both of them.
    creature(ce1, c1, &leader);
    creature(ce2, c2, &leader);
    c1.mEXPTNL = c2.mEXPTNL = 1e9f;
    leader.mIsDead = true;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&leader, nullptr, nullptr};
    EXPECT_FLOAT_EQ(cGameChanger::exp_Give(&ce1, 100, 1, true, false), 0) << "the dead leader gets nothing";
    // Each of the two creatures: 100 / 2 x 1.2.
    EXPECT_FLOAT_EQ(c1.mEXP, 60);
    EXPECT_FLOAT_EQ(c2.mEXP, 60);
}

TEST_F(Progression, LoyaltyGrowsWithCreatureAwardsUpToAFiveThousandth) {
    // An award of 100000 ends at the same 0.305 as one of 1000, so the growth from one award has a
    // ceiling; 50 gives less than that.
    const std::vector<std::pair<float, float>> cases = {{50, 0.3025f}, {1000, 0.305f}, {100000, 0.305f}};
    for (auto [award, loyalty] : cases) {
        SCOPED_TRACE(award);
        cEntity ce;
        cCreatureParty c(&ce);
        creature(ce, c, nullptr);
        c.mEXPTNL = 1e9f;
        cGameChanger::exp_GiveCreature_Final(&c, award, 1);
        EXPECT_FLOAT_EQ(c.mLoyalty, loyalty);
    }
    cEntity ce;
    cCreatureParty c(&ce);
    creature(ce, c, nullptr);
    // Full loyalty: a further award must not push it above 1.
    c.mLoyalty = 1;
    cGameChanger::exp_GiveCreature_Final(&c, 50, 1);
    EXPECT_FLOAT_EQ(c.mLoyalty, 1);
}

// Both levels are gained in one call, and their teaching amounts are added up into one award to
// the leader.
TEST_F(Progression, ACreatureRisingFromNineToElevenTeachesItsLeaderRearing) {
    cEntity leader, ce;
    hero(leader, 10);
    cCreatureParty c(&ce);
    creature(ce, c, &leader, 9);
    // 1650 to level 10, 2030 to level 11, one point over.
    cGameChanger::exp_GiveCreature_Final(&c, 1650 + 2030 + 1, 1);
    // 3681 less 1650 leaves 2031 at level 10, and less 2030 leaves 1 at level 11.
    EXPECT_EQ(c.mLevel, 11);
    EXPECT_FLOAT_EQ(c.mEXP, 1);
    // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(rules.mAwards.empty());
    EXPECT_EQ(rules.mAwards.back().e, &leader);
    EXPECT_EQ(rules.mAwards.back().skill, DBSkillBH::rMonster_Rearing);
    EXPECT_FLOAT_EQ(rules.mAwards.back().amount, 105) << "5 x 10 + 5 x 11";
    EXPECT_TRUE(ce.hasStatus(DBStatusBH::rCreature_LeveledUp));
}

TEST_F(Progression, ACreaturesNatureSharesItsLevelPoints) {
    struct Case {
        // The nature to set, then the points expected in three attributes. DEX is expected to stay
        // at 0 for all rows and WIS is not compared, so a row need not add up to five.
        int nature, str, end, itl;
    };
    // 5 points a level without genetics or a rearing leader.
    const std::vector<Case> cases = {{cCreatureParty::NATURE_ALLROUNDER, 1, 1, 1},
                                     {cCreatureParty::NATURE_STRBASED, 3, 1, 0},
                                     {cCreatureParty::NATURE_ENDBASED, 1, 3, 0},
                                     {cCreatureParty::NATURE_ITLBASED, 1, 1, 2},
                                     {9, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nature);
        cEntity ce;
        cCreatureParty m(&ce);
        m.mNature = c.nature;
        cGameChangerBH::level_HandleLevelUp(&m);
        // A new record starts at level 0, so one call gives 1. This holds for the unknown nature 9
        // as well: it still gains the level but places no points in the attributes checked.
        EXPECT_EQ(m.mLevel, 1);
        EXPECT_EQ(m.mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_STR], c.str);
        EXPECT_EQ(m.mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_END], c.end);
        EXPECT_EQ(m.mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_ITL], c.itl);
        EXPECT_EQ(m.mAttribute_ManuallyAdded[cMoreIndepthData::ATTRIBUTE_DEX], 0);
    }
}

// ---- Skill experience --------------------------------------------------------------------------------------

TEST_F(Progression, ASkillStopsAtTheCap) {
    cEntity a;
    hero(a);
    cSkill* s = a.mPlayerData->skill_Get(DBSkillBH::rAxes);
    ASSERT_NE(s, nullptr);
    // One level below the cap with a need of 100, so the next level is the last one and easy to
    // hit exactly.
    s->mLevel = 99;
    s->mEXP = 0;
    s->mEXPTNL = 100;
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rAxes, 100, 1, false), 100);
    EXPECT_EQ(s->mLevel, 99) << "exactly the need does not level";
    // 101 is more than 100, so level 100 is reached, and the point left over is dropped because
    // the cap keeps experience at 0.
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rAxes, 1, 1, false), 1);
    EXPECT_EQ(s->mLevel, 100);
    EXPECT_FLOAT_EQ(s->mEXP, 0);
    EXPECT_FLOAT_EQ(s->mEXPTNL, cFormulaManager::mInstance->calcSkillEXPTNL(a.mPlayerData, s));
    // At the cap the award is refused, and the returned 0 says so.
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rAxes, 50, 1, false), 0);
    // Awards of zero or less are refused too, so skill experience cannot be taken away through
    // this call.
    for (float bad : {0.0f, -5.0f})
        EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rBows, bad, 1, false), 0);
    // Skill awards double in a speed-run, while character experience gets half as much again.
    cGameSettings::MODE_SPEEDRUN = true;
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rBows, 10, 1, false), 20);
}

// An experience or skill award asked to tell the player shows the seat's entity an OK box with the amount; the
// box names what was gained, and an entity no seat controls gets none.
TEST_F(Progression, AwardsAskedToTellShowTheSeatABox) {
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    cEntity a, b;
    hero(a);
    hero(b);
    a.player_SetAsCurrentlyControlling(seat);
    a.mPlayerData->mEXPTNL = b.mPlayerData->mEXPTNL = 1e9f;
    a.mPlayerData->skill_Get(DBSkillBH::rAxes)->mEXPTNL = 1e9f;
    cWindow_Message::resetAll();
    EXPECT_FLOAT_EQ(cGameChanger::exp_Give(&a, 10.7f, 1, false, true), 10.7f);
    // Even less than one point is announced here, unlike the death penalty's log line, which needs
    // a whole point.
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp(&a, DBSkillBH::rAxes, 0.4f, 1, true), 0.4f);
    // The two awards to the unseated hero ask to be told as well; only the missing seat keeps
    // their boxes away.
    cGameChanger::exp_Give(&b, 5, 1, false, true);
    cGameChanger::skill_GiveExp(&b, DBSkillBH::rAxes, 5, 1, true);
    const auto boxes = testsupport::queuedMessages();
    ASSERT_EQ(boxes.size(), 2u) << "none for the unseated one";
    // Filled in by the call on the next line, so the title can be compared only after the
    // description.
    std::string title;
    EXPECT_EQ(boxes[0]->mDescription, cLanguage::EXPERIENCE_GAINED_MESSAGE(10.7f, title));
    EXPECT_EQ(boxes[0]->mTitle, title);
    EXPECT_EQ(boxes[1]->mDescription, cLanguage::skill_Experience_GainGeneric(DBSkillBH::rAxes, 0.4f));
    EXPECT_EQ(boxes[1]->mTitle, cLanguage::SKILL_EXPERIENCE_GAINED);
    for (const cWindow_Message_Entry* box : boxes)
        EXPECT_EQ(box->mSourcePlayer, seat);
    cWindow_Message::resetAll();
    // Undoes the link while the hero still exists; the fixture clears the seats only after it is
    // gone.
    a.player_RemoveControllingPlayer(seat);
}

TEST_F(Progression, ASharedSkillAwardAppliesItsMultiplierOnce) {
    cEntity a, b, dead;
    hero(a);
    hero(b);
    hero(dead);
    dead.mIsDead = true;
    // The dead hero is left out, as it should receive nothing that could raise its level.
    for (cEntity* e : {&a, &b})
        e->mPlayerData->skill_Get(DBSkillBH::rBows)->mEXPTNL = 1e9f;
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, &b, &dead};
    // 100 x 2 shared by two: 140 each.
    EXPECT_FLOAT_EQ(cGameChanger::skill_GiveExp_All(&a, DBSkillBH::rBows, 100, 2), 140);
    // 200 / 2 x 1.4 = 140. Had the multiplier been used once for the share and again on giving it,
    // 280 would stand here.
    EXPECT_FLOAT_EQ(a.mPlayerData->skill_Get(DBSkillBH::rBows)->mEXP, 140);
    EXPECT_FLOAT_EQ(b.mPlayerData->skill_Get(DBSkillBH::rBows)->mEXP, 140);
    EXPECT_FLOAT_EQ(dead.mPlayerData->skill_Get(DBSkillBH::rBows)->mEXP, 0);
}

TEST_F(Progression, BeingHitByFireInMagicArmourTrainsMagicDefenceAndArmour) {
    cEntity a;
    hero(a);
    // The whole of the armour worn counts as magic, so the agile skill must stay at 0.
    a.mPlayerData->mEquipment_PercentageOfArmour_Magic = 1;
    for (cSkill& s : a.mPlayerData->mSkill)
        s.mEXPTNL = 1e9f;
    cProjectileData fire;
    // Fire counts as magical damage, so the hit trains the magical defence and not the physical
    // one.
    fire.mCombat_Element = DBElementBH::rFire;
    cProjectile p;
    p.mProjectileData = &fire;
    // The amount is a change in health: negative is damage, positive a heal.
    cGameChangerBH::skill_GiveExp_FromPlayerBeenHit(&a, -100, &p);
    const float defence = a.mPlayerData->skill_Get(DBSkillBH::rDefensiveMagical)->mEXP;
    const float armour = a.mPlayerData->skill_Get(DBSkillBH::rArmourMagic)->mEXP;
    // The gain has a random part, so it is held to a range; the armour skill is then compared with
    // the defence actually gained, at one and a half times as much.
    EXPECT_GE(defence, 18);
    EXPECT_LE(defence, 26);
    EXPECT_FLOAT_EQ(armour, defence * 1.5f);
    EXPECT_FLOAT_EQ(a.mPlayerData->skill_Get(DBSkillBH::rArmourAgile)->mEXP, 0);
    EXPECT_FLOAT_EQ(a.mPlayerData->skill_Get(DBSkillBH::rDefensivePhysical)->mEXP, 0);
    // A heal trains nothing.
    cGameChangerBH::skill_GiveExp_FromPlayerBeenHit(&a, 40, &p);
    EXPECT_FLOAT_EQ(a.mPlayerData->skill_Get(DBSkillBH::rDefensiveMagical)->mEXP, defence);
}

// ---- Attributes ----------------------------------------------------------------------------------------------

TEST_F(Progression, PendingPointsAreSpentOnlyOnConfirm) {
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    cEntity a;
    hero(a, 1);
    a.player_SetAsCurrentlyControlling(seat);
    cPlayerData* d = a.mPlayerData;
    // Five points placed in each attribute. At level 1 that leaves 5 to spend, which
    // attribute_RecalcPointsLeft works out from what is placed.
    d->mAttribute_ManuallyAdded = {5, 5, 5, 5, 5};
    d->attribute_RecalcPointsLeft();
    EXPECT_EQ(d->mAttribute_PointsToSpend, 5);
    // Only pending points can be taken back. None are pending, so the count stays at 0 and does
    // not go negative, although 5 are placed.
    cGameChanger::attributes_ModifyCurrentlyEditing(seat, cMoreIndepthData::ATTRIBUTE_STR, -1);
    EXPECT_EQ(d->mAttribute_CurrentlyEditing_PendingConfirm[0], 0) << "placed points cannot be taken back";
    // One press more than there are points.
    for (int i = 0; i < 6; ++i)
        cGameChanger::attributes_ModifyCurrentlyEditing(seat, cMoreIndepthData::ATTRIBUTE_STR, 1);
    EXPECT_EQ(d->mAttribute_CurrentlyEditing_PendingConfirm[0], 5) << "the sixth press is refused";
    EXPECT_EQ(d->mAttribute_PointsToSpend, 0);
    // Moves the pending points into the placed ones: 5 + 5 = 10, with nothing left pending or to
    // spend.
    cGameChanger::attributes_ConfirmCurrentlyEditingSpend(seat);
    EXPECT_EQ(d->mAttribute_ManuallyAdded[0], 10);
    EXPECT_EQ(d->mAttribute_CurrentlyEditing_PendingConfirm[0], 0);
    EXPECT_EQ(d->mAttribute_PointsToSpend, 0);
    // Points found on the map are counted apart from the placed ones, so the reset can give back
    // the one kind without touching the other.
    d->mAttribute_FoundByMap[1] = 3;
    cGameChanger::attributes_Reset(&a, false);
    // A reset goes back to 5 in the attribute, not to 0, and returns the 5 that had been added on
    // top.
    EXPECT_EQ(d->mAttribute_ManuallyAdded[0], 5);
    EXPECT_EQ(d->mAttribute_PointsToSpend, 5);
    EXPECT_EQ(d->mAttribute_FoundByMap[1], 3) << "found points stay";
    a.player_RemoveControllingPlayer(seat);
}

TEST_F(Progression, FoundPointsGoToEveryPlayerWithOneMessage) {
    cEntity a, b, c;
    for (cEntity* e : {&a, &b, &c})
        hero(*e);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&a, &b, &c};
    const std::string line = cLanguage::attribute_GetTextFromGain(cMoreIndepthData::ATTRIBUTE_WIS, 2);
    cGameChanger::attributes_GiveAllPlayerEntities(cMoreIndepthData::ATTRIBUTE_WIS, 2, true, true);
    for (cEntity* e : {&a, &b, &c})
        EXPECT_EQ(e->mPlayerData->mAttribute_FoundByMap[cMoreIndepthData::ATTRIBUTE_WIS], 2);
    // Blank log entries are empty strings, so an empty expected line would make the comparison
    // below meaningless.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(cVisualLogManager::mData[0].mText, line);
    EXPECT_NE(cVisualLogManager::mData[1].mText, line) << "one message for all three";
    // A bad attribute id from an action or a save gives nothing, with one line.
    for (int bad : {-1, 5, 99}) {
        // Cleared for each id, so the count of one belongs to that call alone.
        log.clear();
        EXPECT_FALSE(cGameChanger::attributes_Give(&a, bad, 1, true, true));
        EXPECT_EQ(log.countHolding("no attribute id"), 1u);
    }
}
