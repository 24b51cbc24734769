/*
 * Steps the game's static timers and state machines by hand, with chosen delta times, and checks
 * the static fields after each step. Pause conditions and slow motion meet in cGameTimer's
 * multipliers, the camera zoom reads the slow motion, and a glitch request drives the camera
 * shake. The async machine and the visual log are advanced tick by tick and line by line. This
 * state is static and outlives a test, so several tests reset it or put a flag back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/api/cASyncManager.h"
#include "app/cAppState_Game.h"
#include "core/cGameTimer.h"
#include "core/cGlitchManager.h"
#include "core/cVisualLogManager.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "saves/cPlatform.h"
#include "support/LogCapture.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/cCamera.h"

namespace {
class GameTimer : public ::testing::Test {};
} // namespace

TEST_F(GameTimer, TwoConditionsKeepThePauseUntilBothClear) {
    // Each condition is a flag of its own. Closing the options leaves the message's flag up, so
    // the pause holds and the generic multiplier stays 0; it returns to 1 once both are down.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, true);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);
    EXPECT_TRUE(cGameTimer::mIsPausedOverall);
    EXPECT_EQ(cGameTimer::mTimerMult_Generic, 0);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, false);
    EXPECT_FALSE(cGameTimer::mIsPausedOverall);
    EXPECT_EQ(cGameTimer::mTimerMult_Generic, 1);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, true);
    // The exception takes one condition out of the question: with just the dialogue open, nothing
    // else pauses. No condition has the index -1, so there the dialogue counts.
    EXPECT_FALSE(cGameTimer::isPaused_Except(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN));
    EXPECT_TRUE(cGameTimer::isPaused_Except(-1));
}

TEST_F(GameTimer, SlowMotionFactorsAreCrosswiseAndARunningOneIsNotReplaced) {
    struct Case {
        float generic, player, duration;
    };
    for (auto c : {Case{0.3f, 0.6f, 2.5f}, Case{0.2f, 0.75f, 3.3f}, Case{0.1f, 0.87f, 4.6f}}) {
        cGameTimer::resetAllForTest();
        ASSERT_TRUE(cGameTimer::setSlowMo(c.generic, c.player, c.duration, false));
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Generic, c.generic);
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Player, c.player);
        // Crosswise: the player's skeletons take the generic factor and the other skeletons the
        // player's. In the first case players move at 0.6 while their animation multiplier is 0.3.
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Player_SpineAnim, c.generic);
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Generic_SpineAnim, c.player);
        // A second request is refused while the first runs and must leave its values alone: the
        // time left stays 2.5 s in the first case and does not become 9.
        EXPECT_FALSE(cGameTimer::setSlowMo(0.5f, 0.5f, 9, false));
        EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_TimeLeft, c.duration);
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Generic, c.generic);
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Player, c.player);
    }
    // A slow motion without a duration would never end: refused, the world runs on at full speed.
    for (float duration : {0.0f, -1.0f}) {
        cGameTimer::resetAllForTest();
        EXPECT_FALSE(cGameTimer::setSlowMo(0.3f, 0.6f, duration, false)) << duration;
        EXPECT_FALSE(cGameTimer::isSlowMoActive());
        EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Generic, 1);
    }
    // Pausing: world and players stop, skeletons keep the crosswise factors, the time left waits.
    cGameTimer::resetAllForTest();
    cGameTimer::setSlowMo(0.3f, 0.6f, 2.5f, false);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
    // A full second passes under the pause without touching the 2.5 s. After the pause ends, a
    // step of 3 s overshoots them, and the time left stops at 0 instead of -0.5.
    cGameTimer::updateManualWithDelta(1);
    EXPECT_EQ(cGameTimer::mTimerMult_Player, 0);
    EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Player_SpineAnim, 0.3f);
    EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_TimeLeft, 2.5f);
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);
    cGameTimer::updateManualWithDelta(3);
    EXPECT_FLOAT_EQ(cGameTimer::mTimerMult_Generic, 1);
    EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_TimeLeft, 0);
    EXPECT_FALSE(cGameTimer::isSlowMoActive());
}

// The camera watches the timer: a slow motion zooms in while it runs and the zoom heads back after it.
TEST_F(GameTimer, SlowMotionZoomsTheCameraInUntilItEnds) {
    cCamera::zoom_Update(0.1f);
    EXPECT_EQ(cCamera::mPercChanger_CameraZoom_SlowMo.mTarget, 0);
    ASSERT_TRUE(cGameTimer::setSlowMo(0.3f, 0.6f, 1.0f, false));
    // These ten steps move the camera alone. The slow motion's second is counted in
    // cGameTimer::updateManualWithDelta, so it is still running when the zoom is checked.
    for (int i = 0; i < 10; ++i)
        cCamera::zoom_Update(0.1f);
    EXPECT_GT(cCamera::mPercChanger_CameraZoom_SlowMo.mTarget, 0);
    EXPECT_GT(cCamera::mPercChanger_CameraZoom_SlowMo.mCurrent, 0);
    cGameTimer::updateManualWithDelta(2);
    for (int i = 0; i < 60; ++i)
        cCamera::zoom_Update(0.1f);
    EXPECT_EQ(cCamera::mPercChanger_CameraZoom_SlowMo.mTarget, 0);
    EXPECT_EQ(cCamera::mPercChanger_CameraZoom_SlowMo.mCurrent, 0);
}

TEST(GlitchManager, ASecondRequestOnlyChangesTheTimeLeft) {
    cGlitchManager::resetAllFromGameExit();
    cGlitchManager::requestGlitch(0.3f, true);
    float shake = cCamera::mPercChanger_CameraShake.mTarget;
    EXPECT_NE(shake, 0);
    cGlitchManager::requestGlitch(0.5f, true);
    EXPECT_EQ(cCamera::mPercChanger_CameraShake.mTarget, shake);
    // The second request replaces the 0.3 s left with 0.5 s. Were they added up, 0.8 s would
    // remain and a step of 0.6 s would not end the glitch.
    cGlitchManager::updateManualWithDelta(0.6f);
    EXPECT_FALSE(cGlitchManager::mIsActive);
}

TEST(ASyncManager, StatesMoveOnOneTickAtATime) {
    cASyncManager::setState(cASyncManager::STATE_SPLASH_LOADINGCONFIG, 0);
    cASyncManager::updateWithDelta(0.1f);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_SPLASH_LOADINGCONFIG_COMPLETE));
    // The flag is raised by the change of state itself and lowered by the next tick, so the state
    // just entered still sees its first frame.
    EXPECT_TRUE(cASyncManager::mState_IsFirstFrameSinceSet);
    cASyncManager::updateWithDelta(0.1f);
    EXPECT_FALSE(cASyncManager::mState_IsFirstFrameSinceSet);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_SPLASH_LOADINGCONFIG_COMPLETE));

    // Press start: 10 -> 12 -> 13, one tick each.
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_PRESSSTART_MAIN, 0);
    // A delta of 0 is enough: these moves depend on the number of ticks, not on time passed.
    cASyncManager::updateWithDelta(0);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS));
    cASyncManager::updateWithDelta(0);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_COMPLETE));
    EXPECT_FALSE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_FAILURE));

    // Leaving the game asks the game state on the first tick only.
    cAppState_Game::mReturnToMainMenuRequested = false;
    cASyncManager::setState(cASyncManager::STATE_GAME_EXITTOMAINMENU, 0);
    cASyncManager::updateWithDelta(0);
    EXPECT_TRUE(cAppState_Game::mReturnToMainMenuRequested);
    cAppState_Game::mReturnToMainMenuRequested = false;
    cASyncManager::updateWithDelta(0);
    EXPECT_FALSE(cAppState_Game::mReturnToMainMenuRequested);

    // The time in a state stops growing at 50000 s.
    cASyncManager::mTimeInThisState = 49999.5f;
    cASyncManager::updateWithDelta(10);
    cASyncManager::updateWithDelta(10);
    EXPECT_LT(cASyncManager::mTimeInThisState, 50011);
    cAppState_Game::mReturnToMainMenuRequested = false;
}

TEST(VisualLog, FiftyLinesNewestFirst) {
    cVisualLogManager::init();
    for (int i = 1; i <= 51; i++)
        cVisualLogManager::addGeneric("line " + std::to_string(i));
    EXPECT_EQ(cVisualLogManager::mData.size(), 50u);
    EXPECT_EQ(cVisualLogManager::mData[0].mText, "line 51");
    EXPECT_EQ(cVisualLogManager::mData[49].mText, "line 2");
    EXPECT_TRUE(cVisualLogManager::mData[49].mIsActive);
    EXPECT_EQ(cVisualLogManager::mData[7].mIndexInDatabase, 7);
    cVisualLogManager::resetToEmpty_ForNewGame();
    // The reset for a new game switches the entries off and leaves their text in place, so readers
    // have to look at mIsActive and not at mText.
    EXPECT_FALSE(cVisualLogManager::mData[0].mIsActive);
    EXPECT_EQ(cVisualLogManager::mData[0].mText, "line 51");
}

TEST(VisualLog, LinesWaitForTheStatisticsWindowAndReachItOnTheNextLine) {
    cVisualLogManager::init();
    cVisualLogManager::addGeneric("before the window");
    {
        pf::Object* root = pf::Object::create("root");
        cWindow_PlayerStats* stats = cWindow_PlayerStats::buildLayout(root, false);
        ASSERT_NE(stats->mTMP_VisualLog, nullptr);
        EXPECT_EQ(stats->mTMP_VisualLog->text(), "");
        cVisualLogManager::addGeneric("with the window");
        // Nine lines, each closed by a break: seven empty ones, then the two stored. On screen the
        // oldest is on top, the reverse of mData's order.
        EXPECT_EQ(stats->mTMP_VisualLog->text(),
                  "<br><br><br><br><br><br><br>before the window<br>with the window<br>");
        pf::Object::destroyAllNow();
    }
    cVisualLogManager::addGeneric("after the window");
    EXPECT_EQ(cVisualLogManager::mData[0].mText, "after the window");
}

namespace {
// Constructing one makes it cPlatform::mInstance, as the test asserts, so the async machine asks
// this object. It starts out suspended.
struct SuspendablePlatform : cPlatform {
    bool suspended = true;
    bool isSuspended_Instance() const override { return suspended; }
};
} // namespace

// While the platform reports the application suspended the machine does nothing, not even count time.
TEST(ASyncManager, NothingMovesWhileThePlatformIsSuspended) {
    cASyncManager::resetAllForTest();
    SuspendablePlatform platform;
    ASSERT_EQ(cPlatform::mInstance, &platform);
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_PRESSSTART_MAIN, 0);
    // Two ticks would normally carry press start to its completed state; three while suspended
    // must leave the state, its first-frame flag and its time as setState left them.
    for (int i = 0; i < 3; i++)
        cASyncManager::updateWithDelta(0.5f);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_MAIN));
    EXPECT_TRUE(cASyncManager::mState_IsFirstFrameSinceSet);
    EXPECT_EQ(cASyncManager::mTimeInThisState, 0);
    platform.suspended = false;
    cASyncManager::updateWithDelta(0.5f);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS));
    cASyncManager::resetAllForTest();
}

// Press start reads the four save headers in one frame and says so in the lines the developers look for.
TEST(ASyncManager, PressStartReadsTheFourHeadersInOneFrame) {
    cASyncManager::resetAllForTest();
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_PRESSSTART_LOADGAMESAVEHEADERS, 0);
    testsupport::LogCapture log;
    cASyncManager::updateWithDelta(0);
    std::vector<std::string> lines;
    for (const auto& [level, text] : log.lines)
        if (text.rfind("Press start", 0) == 0 || text.rfind("loading game=", 0) == 0) lines.push_back(text);
    std::vector<std::string> want = {"Press start async, about to load game headers, preparing...",
                                     "Press start async DONE PREP"};
    for (int slot = 0; slot < 4; slot++) {
        want.push_back("loading game=" + std::to_string(slot));
        want.push_back("loading game=" + std::to_string(slot) + "Done!");
    }
    // Comparing whole vectors also pins order and number: both preparation lines first, then the
    // start and end of slot 0 before slot 1 begins.
    EXPECT_EQ(lines, want);
    EXPECT_TRUE(cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_COMPLETE));
    cASyncManager::resetAllForTest();
}
