/*
 * Checks what one fixed update does to a live entity, mostly by reading back its velocity, facing,
 * health and flags. Player tests write a movement or combat vector into the seat's input manager,
 * and the entity's update turns it into facing, animation speed and rigid body velocity. Most
 * tests call that update directly, so nothing but the velocity changes; one runs whole engine
 * frames to see the position follow. Terrain tests put terrain data on a few tiles and raise the
 * 250 ms tick by hand. Pause, timer factors, tick flags and database records are shared statics,
 * so a value changed for one check can reach the next.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EntityFixture.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioSFXBH.h"
#include "entities/cAIManager.h"
#include "entities/cEntityExtension_Submerge.h"
#include "entities/cPlayerHitDirection.h"
#include "input/cInputManager.h"
#include "rules/cGameChanger.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

// The per-step chain of a live entity: speeds, steering, terrain, facing and draw order.

namespace {
// One row of the speed table. The expected figure is the whole factor between the direction passed
// in and the resulting velocity. Both timer factors are listed because a player is slowed by the
// player timer and other entities by the generic one.
struct SpeedCase {
    const char* name;
    bool player;
    bool attacking = false;
    bool leaping = false;
    float buff = 1;
    bool speedrun = false;
    float timerPlayer = 1, timerGeneric = 1;
    float expected = 0;
};
} // namespace

// The factors multiply: a player starts from 1.25 and this rat from 0.7, then attack, leap, buff,
// speedrun and timer apply. The buff is held between 0.05 and 1.5, so a buff of 2 on the player
// gives 1.25 x 1.5 = 1.875 and an x velocity of 0.6 x 1.875 = 1.125. The slow motion rows give the
// two timers different values, so reading the wrong one fails.
TEST_F(EntityTest, MovementSpeedFactorsOfPlayersAndOthers) {
    const SpeedCase cases[] = {
        {"player", true, false, false, 1, false, 1, 1, 1.25f},
        {"player attacking", true, true, false, 1, false, 1, 1, 1.25f * 0.05f},
        {"player rolling", true, false, true, 1, false, 1, 1, 1.25f * 1.2f},
        {"player buff 2 capped", true, false, false, 2.0f, false, 1, 1, 1.25f * 1.5f},
        {"player buff floor", true, false, false, 0.01f, false, 1, 1, 1.25f * 0.05f},
        {"player speedrun", true, false, false, 1, true, 1, 1, 1.25f * 1.1f},
        {"player slow motion", true, false, false, 1, false, 0.5f, 0.2f, 1.25f * 0.5f},
        {"rat", false, false, false, 1, false, 1, 1, 0.7f},
        {"rat attacking", false, true, false, 1, false, 1, 1, 0.7f * 0.8f},
        {"rat buff 2 capped", false, false, false, 2.0f, false, 1, 1, 0.7f * 1.5f},
        {"rat buff floor", false, false, false, 0.0f, false, 1, 1, 0.7f * 0.05f},
        {"rat slow motion", false, false, false, 1, false, 0.2f, 0.5f, 0.7f * 0.5f},
    };
    cEntity* player = cEntity::container_SpawnNew_AsPlayer(nullptr);
    player->setActive(true);
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 5, 5));
    // Spawning draws this factor at random between 0.9 and 1.0; pinning it to 1 makes the rat's
    // figures exact.
    rat->mRandomSpeedVariationMult = 1;
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        cEntity* e = c.player ? player : rat;
        e->mAI_IsAttacking = c.attacking;
        e->mAI_IsLeaping = c.leaping;
        e->mBuff_MovementSpeed = c.buff;
        cGameSettings::MODE_SPEEDRUN = c.speedrun;
        cGameTimer::mTimerMult_Player = c.timerPlayer;
        cGameTimer::mTimerMult_Generic = c.timerGeneric;
        // The direction has length one (0.36 + 0.64), so each axis is its own component times the
        // expected factor.
        e->setRigidbyVelocity(pf::Vec2{0.6f, -0.8f}, 1.0f);
        EXPECT_NEAR(e->getRigidbodyVelocity().x, 0.6f * c.expected, 1e-5f);
        EXPECT_NEAR(e->getRigidbodyVelocity().y, -0.8f * c.expected, 1e-5f);
        EXPECT_NEAR(e->mRigidbody2D->velocity().x, 0.6f * c.expected, 1e-4f);
    }
    cGameSettings::MODE_SPEEDRUN = false;
}

// The large rat's base speed of 0.8 becomes 0.8 x 0.6 = 0.48 while the submerge extension is
// active.
TEST_F(EntityTest, SubmersionSlowsToSixTenths) {
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_L, 5, 5));
    rat->mRandomSpeedVariationMult = 1;
    cEntityExtension_Submerge sub;
    sub.setActive(true, true);
    rat->mExtension_Submerge = &sub;
    EXPECT_NEAR(rat->getMovementSpeed_NonPlayer(1), 0.8f * 0.6f, 1e-6f);
    // The extension lives on this test's stack, so the entity must let go of it before it is
    // destroyed.
    rat->mExtension_Submerge = nullptr;
}

// Gives tests a hero bound to the main player's seat and steers it through that seat's input
// manager, as a real player would. The three pointers are borrowed; the fixture deletes none of
// them.
class SeatStepTest : public EntityTest {
protected:
    // The order matters: the seats must exist before the main player is read, and the hero needs
    // its map position before it is initialised from it. The last move puts the scene object on
    // the same spot; scene y is map y negated, so map (5, 5) is scene (5, -5).
    void SetUp() override {
        EntityTest::SetUp();
        cPlayer::staticContainer_Init();
        seat = cPlayer::mMainPlayer;
        hero = cEntity::container_SpawnNew_AsPlayer(seat);
        hero->mMapPosition->set(5, 5, 0);
        hero->initFromNewData(nullptr, true, false);
        hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
        // The walking figures below are a plain body's, without the dexterity bonus of the start attributes.
        hero->mBuff_MovementSpeed = 1;
        im = seat->mInputManager_Mem.get();
    }
    // Writes the input afresh and runs one update of 0.02 s without an engine frame, so the
    // velocity changes but the body does not travel.
    void step(const pf::Vec2& move) {
        im->mMovementVector = move;
        hero->update_ManualLoop_Fixed();
    }
    cPlayer* seat = nullptr;
    cEntity* hero = nullptr;
    cInputManager* im = nullptr;
};

// The physics step hands its regeneration ticks to the rule hub: health on the 5000 ms tick, mana and
// stamina on the 1500 ms one, and neither while paused.
TEST_F(SeatStepTest, RegenerationRunsOnItsTicksAndNotWhilePaused) {
    // A reference to the shared flags: the test raises and lowers ticks itself instead of waiting
    // for time to pass.
    auto& ticks = cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame;
    hero->mStatTHP = 1000;
    hero->mStatHP_ = 500;
    cPlayerData* p = hero->mPlayerData;
    p->mStatMP = 0;
    p->mStatSP = 0;
    // A step with no tick raised comes first, to show that health does not creep up between ticks.
    hero->update_ManualLoop_Fixed();
    EXPECT_FLOAT_EQ(hero->mStatHP_, 500);
    ticks[cUtil::mUniversalTimeLeft_5000ms] = true;
    hero->update_ManualLoop_Fixed();
    ticks[cUtil::mUniversalTimeLeft_5000ms] = false;
    EXPECT_FLOAT_EQ(hero->mStatHP_, 540);
    EXPECT_FLOAT_EQ(p->mStatMP, 0);
    ticks[cUtil::mUniversalTimeLeft_1500ms] = true;
    hero->update_ManualLoop_Fixed();
    EXPECT_FLOAT_EQ(p->mStatMP, 10);
    EXPECT_FLOAT_EQ(p->mStatSP, 0.35f * p->mStatTSP);
    // The 1500 ms flag is still raised here, so the pause alone explains why mana stays at 10.
    cGameTimer::mIsPausedOverall = true;
    hero->update_ManualLoop_Fixed();
    cGameTimer::mIsPausedOverall = false;
    ticks[cUtil::mUniversalTimeLeft_1500ms] = false;
    EXPECT_FLOAT_EQ(p->mStatMP, 10);
}

TEST_F(SeatStepTest, SeatSteersItsEntityAndTurnsPastTheThreshold) {
    EXPECT_EQ(seat->mCurrentlyControllingEntity, hero);
    EXPECT_EQ(hero->mControlledByPlayer, seat);
    struct Turn {
        pf::Vec2 move;
        float facingBefore, facingAfter;
    };
    // Flip target 1 faces left and -1 faces right. A sideways push of 0.001 is too small to turn
    // the hero, while 0.003 turns it either way; the y part of the first row does not count.
    // Velocity has no such threshold and follows even the smallest push.
    const Turn turns[] = {{{0.001f, 0.5f}, 1, 1}, {{-0.003f, 0}, -1, 1}, {{0.003f, 0}, 1, -1}, {{0.002f, 0}, -1, -1}};
    for (const Turn& t : turns) {
        // Each row sets its own starting facing, so no row depends on the turn before it.
        hero->mPercChanger_Flip.setTarget(t.facingBefore);
        step(t.move);
        EXPECT_EQ(hero->mPercChanger_Flip.mTarget, t.facingAfter) << t.move.x;
        EXPECT_NEAR(hero->getRigidbodyVelocity().x, t.move.x * 1.25f, 1e-6f);
        // The animation speed is the length of the raw input vector, without the 1.25 of the
        // walking speed.
        EXPECT_NEAR(hero->mAnimation_MovingSpeed, t.move.length(), 1e-6f);
    }
}

// A push of 0.04 still lets the idle time grow, while 0.06 resets it.
TEST_F(SeatStepTest, OnlyRealMovementCountsAsHavingMoved) {
    hero->mPlayerData->mTimeSinceLastMoved = 3;
    step({0.04f, 0});
    EXPECT_GT(hero->mPlayerData->mTimeSinceLastMoved, 3.0f);
    step({0.06f, 0});
    // Exactly zero depends on the order: the step's time is added first and the movement then
    // clears it. The other way round, 0.02 s would be left over.
    EXPECT_EQ(hero->mPlayerData->mTimeSinceLastMoved, 0.0f) << "the player data steps before the seat moves";
}

// The vector is negated before both speed and facing are worked out, so the two agree: input (1,
// 0) walks at -1.25 and faces left.
TEST_F(SeatStepTest, ConfusionNegatesTheVector) {
    hero->mBuff_IsConfused = true;
    // Starts the hero facing right, so that the turn to the left is a real change.
    hero->mPercChanger_Flip.setCurrentAndTarget_AsSame(-1);
    step({1, 0});
    EXPECT_NEAR(hero->getRigidbodyVelocity().x, -1.25f, 1e-6f);
    EXPECT_EQ(hero->mPercChanger_Flip.mTarget, 1.0f) << "pressing right turns a confused player left";
}

TEST_F(SeatStepTest, HoldingAttackWalksAtOneTwentieth) {
    im->mCombatPressed = true;
    // Aims left and half up while the step below walks right, so facing by the wrong vector would
    // show. The y part of the aim becomes the target of the second rotation.
    im->mCombatVector = {-1, 0.5f};
    step({1, 0});
    EXPECT_NEAR(hero->getRigidbodyVelocity().x, 1.25f * 0.05f, 1e-6f);
    EXPECT_EQ(hero->mPercChanger_Flip.mTarget, 1.0f) << "faces the combat direction, not the walk";
    EXPECT_FLOAT_EQ(hero->mPercChanger_RotateY.mTarget, 0.5f);
}

// The first step gives the hero a real velocity, so the zero after the paused step shows that the
// update cleared it and that held input did not set it again.
TEST_F(SeatStepTest, PauseZeroesVelocityFirstAndSeatInputMovesNobody) {
    step({1, 0});
    ASSERT_GT(hero->getRigidbodyVelocity().x, 0.0f);
    cGameTimer::mIsPausedOverall = true;
    step({1, 0});
    EXPECT_EQ(hero->getRigidbodyVelocity(), pf::Vec2(0, 0));
    EXPECT_EQ(hero->mAnimation_MovingSpeed, 0.0f);

    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 7, 7));
    rat->setRigidbyVelocity(pf::Vec2{1, 0}, 1);
    rat->mCombat_CooldownMS = 1;
    rat->update_ManualLoop_Fixed();
    EXPECT_EQ(rat->getRigidbodyVelocity(), pf::Vec2(0, 0));
    // One step takes 0.02 off the cooldown, pause or not.
    EXPECT_NEAR(rat->mCombat_CooldownMS, 0.98f, 1e-6f) << "timers still run while paused";
    cGameTimer::mIsPausedOverall = false;
}

TEST_F(SeatStepTest, ADeadPlayerOnlyKeepsTurning) {
    step({1, 0});
    hero->mIsDead = true;
    // Clears what the living step left behind; any velocity found later would have to come from
    // the dead hero's input.
    hero->setRigidbyVelocityZero();
    hero->mPercChanger_Flip.setCurrentAndTarget(1, -1);
    step({1, 0});
    EXPECT_EQ(hero->getRigidbodyVelocity(), pf::Vec2(0, 0));
    EXPECT_NEAR(hero->mPercChanger_Flip.mCurrent, 0.8f, 1e-5f) << "10 per second for one 0.02 s step";
    // The spine's x scale is the current flip value itself, so a turn from 1 to -1 passes through
    // zero and takes ten steps at 0.2 each.
    pf::Object* spine = hero->spineObject();
    EXPECT_NEAR(spine->localScale().x, 0.8f, 1e-5f);
}

// The aim arrow follows the seat's attack button whatever becomes of the entity: a player who falls dead
// while aiming does not leave the arrow standing over the body.
TEST_F(SeatStepTest, TheArrowOfAPlayerWhoFellDeadAimingFadesOut) {
    cPlayerHitDirection* arrow = cEntityTemplates::buildPlayerHitDirection()->getComponent<cPlayerHitDirection>();
    ASSERT_NE(arrow, nullptr);
    seat->mPlayerHitDirection = arrow;
    im->mCombatPressed = true;
    im->mCombatVector = {1, 0};
    // Twenty steps are 0.4 s, enough for the arrow to reach full opacity before the hero dies.
    for (int i = 0; i < 20; ++i)
        step({0, 0});
    EXPECT_FLOAT_EQ(arrow->mPercChanger_Alpha.mCurrent, 1.0f);
    hero->mIsDead = true;
    im->mCombatPressed = false;
    // Ten steps are 0.2 s, a little more than the sixth of a second the fade takes. They run on a
    // dead hero, so the arrow must be updated even when movement is not.
    for (int i = 0; i < 10; ++i)
        step({0, 0});
    EXPECT_FLOAT_EQ(arrow->mPercChanger_Alpha.mCurrent, 0.0f) << "gone a sixth of a second after the release";
    seat->mPlayerHitDirection = nullptr;
}

// The direction is brought to length one, so (3, 4) becomes (0.6, 0.8). The roll's 1.6 then
// multiplies with the walking speed 1.25 and the leap factor 1.2, giving 0.6 x 2.4 = 1.44 across
// and 0.8 x 2.4 = 1.92 down the y axis.
TEST_F(SeatStepTest, TheRollLeapsAlongTheDirectionAndCostsStamina) {
    EXPECT_TRUE(hero->roll_Player_CanRoll());
    // A roll without a direction is refused and starts nothing, which is why the next request can
    // still succeed.
    EXPECT_FALSE(hero->roll_Player_RequestRoll({0, 0}));
    ASSERT_TRUE(hero->roll_Player_RequestRoll({3, 4}));
    EXPECT_TRUE(hero->mAI_IsLeaping);
    EXPECT_EQ(hero->mPlayerData->mStatSP, 50.0f);
    EXPECT_FALSE(hero->roll_Player_CanRoll()) << "an automatic move is under way";
    // The stick is at rest, so the velocity checked below comes from the automatic move alone.
    step({0, 0});
    EXPECT_NEAR(hero->getRigidbodyVelocity().x, 0.6f * 1.6f * 1.25f * 1.2f, 1e-5f);
    EXPECT_NEAR(hero->getRigidbodyVelocity().y, 0.8f * 1.6f * 1.25f * 1.2f, 1e-5f);
    // The step limit keeps the test from hanging if the move never ends; the check after the loop
    // then reports it.
    for (int i = 0; i < 40 && hero->mExtension_Automove; ++i)
        step({0, 0});
    EXPECT_EQ(hero->mExtension_Automove, nullptr);
    EXPECT_FALSE(hero->mAI_IsLeaping);
    // With the automatic move over, stamina is what decides, and 49 is not enough.
    hero->mPlayerData->mStatSP = 49;
    EXPECT_FALSE(hero->roll_Player_CanRoll());
}

// About one roll in five is voiced, always in the hero's own voice.
TEST_F(SeatStepTest, ARollIsVoicedNowAndThenInTheHerosVoice) {
    std::array<cAudioClipGroup, 3> voices;
    // The voice table is static, so a copy is kept and put back before the local groups it points
    // to are destroyed.
    const auto kept = cAudioSFXBH::mVoiceArray_Roll;
    cAudioSFXBH::mVoiceArray_Roll = {&voices[0], &voices[1], &voices[2]};
    // A thousand plays a window, so the counter counts the plays.
    for (cAudioClipGroup& v : voices)
        v.sfx_Set("a", 1, 1, 0, false, 1, 1000);
    // Picks the middle group, so a wrong index in either direction would show up in one of the
    // neighbours.
    hero->mPlayerData->mVoiceIndex = 1;
    constexpr int ROLLS = 100;
    for (int r = 0; r < ROLLS; ++r) {
        // Each roll spends stamina, so it is refilled to keep the next request from being refused.
        hero->mPlayerData->mStatSP = 100;
        ASSERT_TRUE(hero->roll_Player_RequestRoll({1, 0})) << r;
        // A roll under way blocks the next one, so each is stepped to its end.
        for (int i = 0; i < 60 && hero->mExtension_Automove; ++i)
            step({0, 0});
    }
    // The counter runs down by one per play: 980 left would mean 20 plays.
    const int played = 1000 - voices[1].mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current;
    cAudioSFXBH::mVoiceArray_Roll = kept;
    // One in five of 100 rolls is about 20; the band from 11 to 29 leaves room for chance.
    EXPECT_GT(played, ROLLS / 10);
    EXPECT_LT(played, ROLLS * 3 / 10);
    EXPECT_EQ(voices[0].mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1000) << "another voice";
    EXPECT_EQ(voices[2].mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 1000) << "another voice";
}

// The real frame loop: the engine's fixed steps move the body and the map position follows.
TEST_F(SeatStepTest, WalkingThroughThePhysicsStepsMovesTheEntity) {
    im->mMovementVector = {1, 0};
    const pf::Vec2 start = hero->getPosition();
    for (int i = 0; i < 60; ++i) {
        // Set again before each frame, so the walk does not rely on the input surviving the frame
        // before.
        im->mMovementVector = {1, 0};
        pf::App::runFrame(1.0f / 60.0f);
    }
    const float walked = hero->getPosition().x - start.x;
    // Sixty frames make one second, about fifty fixed steps of 0.025 tiles. The tolerance allows
    // for roughly two steps more or fewer.
    EXPECT_NEAR(walked, 1.25f, 0.06f) << "1.25 tiles a second";
    EXPECT_NEAR(hero->mMapPosition->mX, hero->getPosition().x, 1e-4f);
    // The draw order is map y times ten, so row 5 gives 50 and walking along x leaves it alone.
    EXPECT_EQ(hero->mSortingGroup->sortingOrder(), 50);
}

// Records the requests the step makes of rule families that are not built yet.
class RecordingGameChanger : public cGameChanger {
public:
    // Member initialisers run before the constructor body, so this takes the current instance
    // before the body replaces it with this one.
    cGameChanger* mPrevious = mInstance;
    std::vector<std::pair<std::string, cEntity*>> mSeen;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override { mInstance = mPrevious; }
    // The entity pointer is kept for comparison and is not followed, so a record may outlast its
    // entity.
    void notify_RequestNotBuilt(const char* operationIn, cEntity* e) override { mSeen.emplace_back(operationIn, e); }
    int count(const std::string& operation, const cEntity* e) const {
        return int(std::count_if(mSeen.begin(), mSeen.end(),
                                 [&](const auto& seen) { return seen.first == operation && seen.second == e; }));
    }
};

// Lays four kinds of terrain along map row 3: lava at x 3, a pit at 4, shallow water at 5 and
// plain ground at 6. A position such as (3.5, 3.5) stands in the middle of its tile. The recorder
// takes the place of the rule hub while a test runs.
class TerrainStepTest : public EntityTest {
protected:
    std::unique_ptr<RecordingGameChanger> rules;
    void SetUp() override {
        EntityTest::SetUp();
        rules = std::make_unique<RecordingGameChanger>();
        cMapManager::init();
        ground.mBaseType = DBTerrain::BASETYPE_GROUND;
        lava.mBaseType = DBTerrain::BASETYPE_GROUND;
        // Lava shares its base type with plain ground; the subtype alone tells them apart.
        lava.mSubType = DBTerrain::SUBTYPE_LAVA;
        pit.mBaseType = DBTerrain::BASETYPE_PIT;
        shallow.mBaseType = DBTerrain::BASETYPE_WATER_TRANSITION;
        cMapManager::getTile(3, 3)->mTerrainData = &lava;
        cMapManager::getTile(4, 3)->mTerrainData = &pit;
        cMapManager::getTile(5, 3)->mTerrainData = &shallow;
        cMapManager::getTile(6, 3)->mTerrainData = &ground;
    }
    // The tiles point at this fixture's members and must be cleared before those are destroyed.
    // The recorder goes before the base teardown, so the earlier rule hub is back in place by
    // then.
    void TearDown() override {
        for (int x = 3; x <= 6; ++x)
            cMapManager::getTile(x, 3)->mTerrainData = nullptr;
        setTick250(false);
        rules.reset();
        EntityTest::TearDown();
    }
    cTerrainData ground, lava, pit, shallow;
};

TEST_F(TerrainStepTest, LavaHurtsOnTheTickAndSparesBosses) {
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 3.5f, 3.5f, 1000));
    rat->mStatTHP = 1000;
    rat->update_ManualLoop_Fixed();
    EXPECT_FLOAT_EQ(rat->mStatHP_, 1000) << "only on the 250 ms tick";
    setTick250(true);
    for (int i = 0; i < 4; ++i)
        rat->update_ManualLoop_Fixed();
    // Each tick takes a fixed share of the maximum of 1000, so four ticks add up evenly instead of
    // shrinking with the health left.
    const float burnt = 1000 - 4 * 1000 * cGameSettings::ENTITY_LAVA_DEPLETEHPAMOUNT_OTHER;
    EXPECT_NEAR(rat->mStatHP_, burnt, 0.01f);
    // Lava damage also reaches the placeholder, so the two health values must stay equal.
    EXPECT_NEAR(rat->mLinkedPlaceholder->mCurrentHP, burnt, 0.01f);
    // A boss is a body of the boss range of AI types.
    const int aiType = DBEntityBH::de_Rat_S->mAIType;
    // The AI type sits in the database record that all small rats share, so it is changed for one
    // step and put back below. The tick is still raised, so the new type is what spares the rat.
    DBEntityBH::de_Rat_S->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    rat->update_ManualLoop_Fixed();
    EXPECT_NEAR(rat->mStatHP_, burnt, 0.01f);
    DBEntityBH::de_Rat_S->mAIType = aiType;
}

TEST_F(TerrainStepTest, PitsMakeWalkersFallButNotFliers) {
    setTick250(true);
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 4.5f, 3.2f));
    rat->update_ManualLoop_Fixed();
    EXPECT_TRUE(rat->mIsFalling) << "the rule hub marks the fall";

    // This too is a shared record; the raven is made a flier before it spawns and grounded again
    // at the end.
    DBEntityBH::de_Bird_Raven->mBaseType = DBEntity::BASETYPE_FLYING;
    cEntity* raven = spawnFor(placeholder(DBEntityBH::de_Bird_Raven, 4.5f, 3.5f));
    raven->update_ManualLoop_Fixed();
    EXPECT_FALSE(raven->mIsFalling);
    DBEntityBH::de_Bird_Raven->mBaseType = DBEntity::BASETYPE_GROUNDBASED;
}

// Plain ground is where a fall brings the hero back to; lava and pits never are, and other bodies keep no such place.
TEST_F(TerrainStepTest, WalkingOnPlainGroundNotesTheHerosSafePlace) {
    setTick250(true);
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(nullptr);
    hero->setActive(true);
    hero->mStatTHP = hero->mStatHP_ = 1000;
    // A map index of -1 stands for no safe place noted yet.
    hero->mPlayerData->mLastKnownSafePosition.set(0, 0, -1);
    struct Case {
        const char* ground;
        float x;
        float wantSafeX; // -1: still none
    };
    // The rows run in order on one hero. The last returns to lava at x 3.5 and expects the place
    // noted at 6.5 to be kept, neither overwritten nor cleared.
    const Case cases[] = {
        {"lava", 3.5f, -1},
        {"plain ground", 6.5f, 6.5f},
        {"lava after ground", 3.5f, 6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        hero->mMapPosition->set(c.x, 3.5f, 0);
        hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
        hero->update_ManualLoop_Fixed();
        const cMapPosition& safe = hero->mPlayerData->mLastKnownSafePosition;
        if (c.wantSafeX < 0) {
            EXPECT_EQ(safe.mMapIndex, -1);
        } else {
            EXPECT_EQ(safe.mMapIndex, 0);
            EXPECT_NEAR(safe.mX, c.wantSafeX, 0.01f);
            EXPECT_NEAR(safe.mY, 3.5f, 0.01f);
        }
    }
}

// Water sets the extension's target to 1 and ground sets it back to 0. The target is checked, not
// the current value, so the test does not depend on how fast the entity sinks.
TEST_F(TerrainStepTest, ShallowWaterSinksAnEntityInAndGroundLiftsItOut) {
    setTick250(true);
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 5.5f, 3.5f));
    cEntityExtension_Submerge sub;
    rat->mExtension_Submerge = &sub;
    rat->update_ManualLoop_Fixed();
    EXPECT_TRUE(sub.mIsActive);
    EXPECT_EQ(sub.mValue.mTarget, 1.0f);
    // Scene y is negative, so this is map (6.5, 3.5), the plain ground tile.
    rat->setOrmetPosition({6.5f, -3.5f});
    rat->update_ManualLoop_Fixed();
    EXPECT_EQ(sub.mValue.mTarget, 0.0f);
    rat->mExtension_Submerge = nullptr;
}

// Unlike a pause, which lets the cooldown run, being outside the game ends the step before any
// timer moves. The mark for having just come into scope is also left standing for a later step.
TEST_F(EntityTest, ANonPlayerOutsideTheGameSceneDoesNothing) {
    cCore::mAppState_QuickBool_IsInGame = false;
    cEntity* rat = spawnFor(placeholder(DBEntityBH::de_Rat_S, 5, 5));
    rat->mCombat_CooldownMS = 1;
    rat->update_ManualLoop_Fixed();
    EXPECT_EQ(rat->mCombat_CooldownMS, 1.0f);
    EXPECT_TRUE(rat->mAI_HasJUSTComeIntoScope);
}
