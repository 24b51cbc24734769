// Which clip an entity's skeleton plays in each situation, and what the skeleton's events do to the entity.
#include <gtest/gtest.h>

#include "entities/EntityFixture.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cSpineHelper.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SpriteRenderer.h"
#include "support/EntityStates.h"
#include "support/LogCapture.h"

namespace {

// Puts a player character and a rat on real skeletons, then reads the combat track to see which
// clip each plays. Two directions are covered: calls on the entity that choose a clip, and named
// events that a clip sends back to change the entity's state. States such as attacking, leaping or
// riding are set by hand, and events are sent directly or reached by stepping the skeleton. Both
// entities start idle, and the tests rely on that when they expect a refused request to leave
// "idle" on the track.
class EntityAnimationTest : public EntityTest {
protected:
    // The base set-up comes first because it registers the templates and loads the body table used
    // by both spawns. The hero has no placeholder to take a position from, so its tile is set
    // before it is made live. The closing asserts matter because combatTrack() follows the helper
    // pointer without a check; a fatal failure here keeps the test body from running.
    void SetUp() override {
        EntityTest::SetUp();
        cPlayer::staticContainer_Init();
        hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
        hero->mMapPosition->set(5, 5, 0);
        hero->initFromNewData(nullptr, true, false);
        rat = spawnFor(placeholder(DBEntityBH::de_Rat_S_Dark, 8, 5));
        ASSERT_NE(hero->mSpineHelper_Current_Ref, nullptr);
        ASSERT_NE(rat->mSpineHelper_Current_Ref, nullptr);
    }
    // Looks the entry up anew on each call, so fetch it again after a clip change. Comparing two
    // results shows whether a clip was restarted, which its name alone cannot.
    static pf::TrackEntry* combatTrack(cEntity* e) {
        return e->mSpineHelper_Current_Ref->current(cEntity::SPINE_ANIMATIONTRACK_COMBAT);
    }
    // Delivers an event as if the current combat entry had sent it, without playing the clip up to
    // that point.
    static void event(cEntity* e, const char* name) { e->anim_HandleEvent(combatTrack(e), name); }
    cEntity* hero = nullptr;
    cEntity* rat = nullptr;
};

TEST_F(EntityAnimationTest, EachBodyShowsItsOwnSkeletonAndSkin) {
    auto* ratSkeleton = rat->spineObject()->getComponent<pf::SkeletonAnimation>();
    EXPECT_EQ(ratSkeleton->skeletonData()->path, "Skeletons/rat");
    EXPECT_EQ(rat->mEntityData->mSpineSkinName_Base, "1");
    ASSERT_NE(ratSkeleton->skeleton()->skin(), nullptr);
    EXPECT_EQ(ratSkeleton->skeleton()->skin()->name, "1");
    EXPECT_EQ(hero->spineObject()->getComponent<pf::SkeletonAnimation>()->skeletonData()->path, "Skeletons/human");
    EXPECT_EQ(combatTrack(rat)->name(), "idle") << "a new entity starts idle";
}

TEST_F(EntityAnimationTest, MovingSpeedPicksIdleWalkOrRunAtTheirPlaybackSpeeds) {
    // The sprint multiplier should reach only a player's run on foot: 1.2 * 1.3 = 1.56, while the
    // rat runs at 1.3 and the mounted clips stay at 1.
    hero->mPlayerData->mSprint_CurrentMult = 1.2f;
    struct Case {
        bool player;
        bool mounted;
        float speed;
        const char* clip;
        float timeScale;
    };
    // The rows sit on both sides of each limit. On foot 0.5 still walks and 0.51 runs; mounted,
    // 0.3 still idles and 0.31 runs.
    const Case cases[] = {
        {false, false, 0.0f, "idle", 1.5f},  {false, false, 0.5f, "walk", 1.5f},
        {false, false, 0.51f, "run", 1.3f},  {true, false, 0.0f, "idle", 1.5f},
        {true, false, 0.5f, "walk", 1.5f},   {true, false, 0.51f, "run", 1.2f * 1.3f},
        {true, true, 0.3f, "mount_idle", 1}, {true, true, 0.31f, "mount_run", 1},
    };
    for (const Case& c : cases) {
        cEntity* e = c.player ? hero : rat;
        testsupport::setRiding(*e, c.mounted);
        e->animation_SetMoving(c.speed);
        ASSERT_NE(combatTrack(e), nullptr);
        EXPECT_EQ(combatTrack(e)->name(), c.clip) << c.speed << (c.player ? " player" : " creature");
        EXPECT_NEAR(combatTrack(e)->timeScale(), c.timeScale, 1e-5f) << c.clip;
        testsupport::setRiding(*e, false);
    }
    // Asking again every step does not restart the clip.
    rat->animation_SetMoving(0.3f);
    // Speeds 0.3 and 0.4 both mean walking, so the second call must leave the very same track
    // entry in place.
    pf::TrackEntry* walking = combatTrack(rat);
    rat->animation_SetMoving(0.4f);
    EXPECT_EQ(combatTrack(rat), walking);
}

TEST_F(EntityAnimationTest, TheRollPlaysItsClipAndLastsAsLong) {
    ASSERT_TRUE(hero->roll_Player_RequestRoll({1, 0}));
    ASSERT_EQ(combatTrack(hero)->name(), "leap");
    ASSERT_NE(hero->mExtension_Automove, nullptr);
    // No frame has run since the request, so the whole time is still left: 0.42 * 0.95 = 0.399.
    EXPECT_NEAR(hero->mExtension_Automove->mTimeLeft, 0.42f * 0.95f, 1e-4f);
    hero->animation_SetMoving(1);
    EXPECT_EQ(combatTrack(hero)->name(), "leap") << "protected until it ends";
    // The roll ends on the same event as an attack. The track goes to idle, not to the run refused
    // above, so a refused move is not remembered.
    event(hero, "hitFinished");
    EXPECT_FALSE(hero->mAI_IsLeaping);
    EXPECT_EQ(combatTrack(hero)->name(), "idle");
}

TEST_F(EntityAnimationTest, HitFinishedEndsTheAttackAndFreesTheTrack) {
    rat->mAI_IsAttacking = true;
    rat->mSpineHelper_Current_Ref->play("com_Melee1", false, 0, false, false, true, 1, true, 1, false);
    // The pause flag is static, so it is put back before the checks. The finishing event must work
    // even while paused, or the rat would stay in its attack.
    cGameTimer::mIsPausedOverall = true;
    event(rat, "hit"); // lost while paused
    event(rat, "hitFinished");
    cGameTimer::mIsPausedOverall = false;
    EXPECT_FALSE(rat->mAI_IsAttacking);
    EXPECT_EQ(combatTrack(rat)->name(), "idle");
    // The blend into idle is expected to take 0.3 * 0.4 = 0.12.
    EXPECT_FLOAT_EQ(combatTrack(rat)->mixDuration(), 0.3f * 0.4f);
    rat->mAI_IsAttacking = true;
    event(rat, "gestureFinished");
    EXPECT_TRUE(rat->mAI_IsAttacking) << "a gesture is no attack";
}

TEST_F(EntityAnimationTest, CastingWhileAttackingOrLeapingPlaysNothing) {
    hero->mAI_IsAttacking = true;
    hero->animation_PlayerOnly_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
    EXPECT_EQ(combatTrack(hero)->name(), "idle");
    hero->mAI_IsAttacking = false;
    hero->mAI_IsLeaping = true;
    rat->mAI_IsLeaping = true;
    rat->animation_NPC_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
    // An accepted cast sets the attacking flag, as the next call shows, so a flag still false
    // proves that the leap blocked this one.
    EXPECT_FALSE(rat->mAI_IsAttacking);
    rat->mAI_IsLeaping = false;
    rat->animation_NPC_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
    EXPECT_TRUE(rat->mAI_IsAttacking);
    EXPECT_EQ(combatTrack(rat)->name(), "com_Spell");
    hero->mAI_IsLeaping = false;
    hero->animation_PlayerOnly_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
    // Either clip is accepted, so the test does not depend on which of the two is picked.
    EXPECT_TRUE(combatTrack(hero)->name() == "com_Spell1" || combatTrack(hero)->name() == "com_Spell2");
}

// Death plays to its end and its event finishes the death once; the backup counter then has nothing to do.
TEST_F(EntityAnimationTest, DeathPlaysAndFinishesWithItsEvent) {
    rat->mDeathBackupCounter = 2;
    rat->animation_SetDead(true, false);
    ASSERT_EQ(combatTrack(rat)->name(), "die");
    auto* sa = rat->spineObject()->getComponent<pf::SkeletonAnimation>();
    // Steps the skeleton alone for at most 60 / 60 = 1 second, without running app frames. The
    // counter starts at 2, so reaching zero this early has to come from the clip's event.
    for (int i = 0; i < 60 && rat->mDeathBackupCounter > 0; ++i)
        sa->state()->update(1.0f / 60.0f);
    EXPECT_EQ(rat->mDeathBackupCounter, 0.0f) << "deathFinished arrived";
    EXPECT_TRUE(combatTrack(rat)->isComplete());
    // Made live already dead: the pose is shown at once, without replaying the fall.
    hero->animation_SetDead_CanBeRevived(true, true);
    EXPECT_EQ(combatTrack(hero)->name(), "dieNoFade");
    EXPECT_FLOAT_EQ(hero->mSpineHelper_Current_Ref->getPercThroughTrackAnim_Slow(0), 1.0f);
    hero->animation_SetMoving(1);
    EXPECT_EQ(combatTrack(hero)->name(), "dieNoFade") << "the revivable pose is protected";
}

// A named character that died comes back into view already lying down: in the pose that waits for a revival when
// it can be revived, else in the plain death.
TEST_F(EntityAnimationTest, ADeadCharacterMadeLiveLiesInThePoseItsRevivalAllows) {
    // Both passes use the same placeholder state; only the character's own revival flag differs,
    // so that flag must pick the pose.
    for (bool revivable : {true, false}) {
        SCOPED_TRACE(revivable);
        cCharacterData bram("Bram");
        bram.mDeath_CanBeRevived = revivable;
        cEntityPlaceholder* p = placeholder(DBEntityBH::de_Rat_S_Dark, 9, 5);
        p->mCharacterData = &bram;
        p->mCurrentState = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
        cEntity* e = spawnFor(p);
        EXPECT_TRUE(e->mIsDead);
        ASSERT_NE(combatTrack(e), nullptr);
        EXPECT_EQ(combatTrack(e)->name(), revivable ? "dieNoFade" : "die");
        EXPECT_FLOAT_EQ(e->mSpineHelper_Current_Ref->getPercThroughTrackAnim_Slow(0), 1.0f) << "shown at once";
        // The character lives only for this pass, so its entity is taken out of play before the
        // pass ends.
        e->setActive(false);
    }
}

TEST_F(EntityAnimationTest, MountEventsWithoutAMountAreIgnoredAndFootstepsAreHarmless) {
    // The rat has no mount, so each mount event must cope with finding none.
    for (const char* e : {"enter_mount_reachedtopofjump", "enter_mount_end", "exit_mount_end", "fs", "fsFly", "other"})
        event(rat, e);
    EXPECT_FALSE(rat->mIsDead);
}

TEST_F(EntityAnimationTest, SkeletonSpeedFollowsTheTimerMultiplierOfItsKind) {
    rat->animation_SetMoving(0.3f);
    hero->animation_SetMoving(0.3f);
    cGameTimer::mTimerMult_Generic_SpineAnim = 0.5f;
    // A changed multiplier reaches a track through this sync. The rat drops to 1.5 * 0.5 = 0.75
    // and the hero stays at 1.5.
    rat->spine_SyncTimeScale();
    hero->spine_SyncTimeScale();
    EXPECT_FLOAT_EQ(combatTrack(rat)->timeScale(), 1.5f * 0.5f);
    EXPECT_FLOAT_EQ(combatTrack(hero)->timeScale(), 1.5f) << "players run on the player multiplier";
    // The multiplier is static and the fixture does not restore it, so later tests depend on this
    // line.
    cGameTimer::mTimerMult_Generic_SpineAnim = 1;
}

// A body whose skeleton file is missing: one line names the file, and the entity lives and walks on the
// placeholder skeleton.
TEST_F(EntityAnimationTest, AMissingSkeletonGivesOneLineAndAPlaceholderThatStillMoves) {
    // Capturing starts before the body is built, so a line logged during the build is counted too.
    testsupport::LogCapture log;
    pf::Object* o = cEntityTemplates::build(false, "ghost");
    cEntity* ghost = o->getComponent<cEntity>();
    ghost->initFromJustSpawned();
    ghost->mMapPosition->set(5.5f, 5.5f, 0);
    ghost->initFromNewData(nullptr, true, false);
    ghost->setOrmetPosition(ghost->mMapPosition->getOrmetPosition());
    int fileLines = 0;
    for (const auto& l : log.lines)
        fileLines +=
            l.second.find("Skeletons/ghost") != std::string::npos && l.second.find("not found") != std::string::npos;
    EXPECT_EQ(fileLines, 1);
    auto* sa = o->findChild("spine")->getComponent<pf::SkeletonAnimation>();
    ASSERT_NE(sa, nullptr);
    EXPECT_TRUE(sa->skeletonData()->placeholder);
    EXPECT_TRUE(sa->slotRenderers()[0]->enabled()) << "the stand-in shows";
    const pf::Vec2 start = ghost->getPosition();
    // Velocity and clip are requested again before each of the 30 frames, half a second in all.
    for (int i = 0; i < 30; ++i) {
        ghost->setRigidbyVelocity({1, 0}, 1);
        ghost->animation_SetMoving(1);
        pf::App::runFrame(1.0f / 60.0f);
    }
    ghost->syncScenePosition();
    EXPECT_GT(ghost->getPosition().x, start.x) << "it still moves";
}

} // namespace
