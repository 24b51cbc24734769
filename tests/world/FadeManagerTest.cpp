#include <gtest/gtest.h>

#include <memory>

#include "core/cUtil.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "world/cFadeManager.h"

namespace {
// Counts the actions the fade runs.
struct CountingActions : cActionManager {
    int runs = 0;
    bool processAction_GameSpecific(const cAction*, cEntity*, cPlayer*) override {
        runs++;
        return true;
    }
};

class Fade : public ::testing::Test {
protected:
    CountingActions actions;
    cActionManager* previous = nullptr;
    void SetUp() override {
        previous = cActionManager::mInstance;
        cActionManager::mInstance = &actions;
    }
    void TearDown() override { cActionManager::mInstance = previous; }
    static std::shared_ptr<cAction> gameAction() {
        return std::make_shared<cAction>(9000, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    }
    // Frames of 0.1 s until the fade's state changes, at most n.
    static int framesUntilState(int state, int n) {
        for (int i = 1; i <= n; i++) {
            cFadeManager::updateManualWithDelta(0.1f);
            if (cFadeManager::mCurrentState == state) return i;
        }
        return -1;
    }
};
} // namespace

TEST_F(Fade, ToBlackActionRunsInTheFrameAfterFullBlackThenFadesBack) {
    cFadeManager::request_FadeToBlack(1, gameAction(), nullptr, false);
    // Ten frames reach black; the eleventh finds it there, runs the action and turns back.
    EXPECT_EQ(framesUntilState(cFadeManager::STATE_FADE_FROMBLACK, 20), 11);
    EXPECT_EQ(actions.runs, 1);
    EXPECT_FLOAT_EQ(cFadeManager::mWorkingColor.a(), 1.0f);
    EXPECT_EQ(framesUntilState(cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI, 20), 11);
    EXPECT_FALSE(cFadeManager::mImageShown);
    // The action ran once; it was cleared after running.
    cFadeManager::request_FadeToBlack(1, nullptr, nullptr, true);
    framesUntilState(cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI, 20);
    EXPECT_EQ(actions.runs, 1);
}

TEST_F(Fade, HoldsBlackWhenAskedAndCompletesAtOnceWhenAlreadyBlack) {
    cFadeManager::request_ForcedBlack_WaitingForFurtherInstruction();
    cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_TRUE(cFadeManager::mImageShown);
    cFadeManager::request_FadeToBlack(1, gameAction(), nullptr, true);
    cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_EQ(actions.runs, 1);
    EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI);
    for (int i = 0; i < 30; i++)
        cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_FLOAT_EQ(cFadeManager::mWorkingColor.a(), 1.0f); // stays black
    cFadeManager::request_FadeFromBlack_AsssumedAlreadyBlack(1, gameAction(), true);
    EXPECT_TRUE(cFadeManager::isCurrentlyFadingFromBlack_AndKindaVeryDarkStill());
    EXPECT_EQ(framesUntilState(cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI, 20), 11);
    EXPECT_EQ(actions.runs, 2);
}

TEST_F(Fade, InitClearsOldActionsAndNothingHappensBeforeARequest) {
    cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_FALSE(cFadeManager::mImageShown);
    cFadeManager::request_FadeToBlack(1, gameAction(), gameAction(), false);
    cFadeManager::init();
    for (int i = 0; i < 30; i++)
        cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_EQ(actions.runs, 0);
}

TEST_F(Fade, CriticalWindowDimmingAddsToTheFade) {
    cFadeManager::notify_CriticalWindow_Open();
    for (int i = 0; i < 3; i++)
        cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_NEAR(cFadeManager::mWorkingColor.a(), 0.8f, 1e-5f);
    // No critical window is open in the window stack: the dimming goes back.
    for (int i = 0; i < 5; i++)
        cFadeManager::updateManualWithDelta(0.1f);
    EXPECT_FLOAT_EQ(cFadeManager::mWorkingColor.a(), 0.0f);
}

// The first step of a fade to black from a clear screen is left off the frame that asked for it (that frame carries
// what asked: an autosave, the new map's preparation); the fade's timeline and its colour stay as they were.
TEST_F(Fade, AFadeFromAClearScreenShowsFromItsSecondFrameWithItsTimelineUnchanged) {
    constexpr float dt = 1.0f / 60.0f;
    struct Case {
        const char* what;
        float speed;
        bool dimmedBefore;
        bool requestAfterTheFramesUpdate;
        bool shownOnTheRequestFrame;
    };
    const Case cases[] = {
        {"from clear, asked before the fade's update", 1.0f, false, false, false},
        {"from clear, asked after it: the next frame is its first shown", 1.0f, false, true, true},
        {"a fast fade's first step is dark enough to be seen", 3.0f, false, false, true},
        {"a dimmed screen stays dimmed", 1.0f, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cFadeManager::resetAllForTest();
        int64_t frame = 100;
        pf::Time::setFrameTimesForTest(dt, frame);
        if (c.dimmedBefore) {
            cFadeManager::notify_CriticalWindow_Open();
            cFadeManager::updateManualWithDelta(dt);
            pf::Time::setFrameTimesForTest(dt, ++frame);
            ASSERT_TRUE(cFadeManager::mImageShown);
        }
        // A clear screen has no tint (the colour kept before any fade is black).
        const float before = c.dimmedBefore ? cFadeManager::mWorkingColor.a() : 0.0f;
        if (c.requestAfterTheFramesUpdate) {
            cFadeManager::updateManualWithDelta(dt);
            cFadeManager::request_FadeToBlack(c.speed, gameAction(), nullptr, false);
            pf::Time::setFrameTimesForTest(dt, ++frame);
        } else {
            cFadeManager::request_FadeToBlack(c.speed, gameAction(), nullptr, false);
        }
        cFadeManager::updateManualWithDelta(dt);
        EXPECT_EQ(cFadeManager::mImageShown, c.shownOnTheRequestFrame);
        // The step is taken whether shown or not.
        EXPECT_GT(cFadeManager::mWorkingColor.a(), before);
        pf::Time::setFrameTimesForTest(dt, ++frame);
        cFadeManager::updateManualWithDelta(dt);
        EXPECT_TRUE(cFadeManager::mImageShown);
        // Black after 1 / speed seconds from the request, as before: the action runs on the frame after.
        int frames = 2;
        while (cFadeManager::mCurrentState == cFadeManager::STATE_FADE_TOBLACK && frames < 400) {
            pf::Time::setFrameTimesForTest(dt, ++frame);
            cFadeManager::updateManualWithDelta(dt);
            frames++;
        }
        EXPECT_NEAR(frames, 60.0f / c.speed + 1.0f, 1.5f);
        EXPECT_EQ(actions.runs, 1);
        actions.runs = 0;
    }
    cFadeManager::resetAllForTest();
    pf::Time::reset();
}

// A map or stage change is running exactly while the screen fades to black: not while it is held black or fades
// back. The fade gives every folder that answer once it is set up.
TEST_F(Fade, AMapOrStageChangeRunsWhileTheScreenFadesToBlack) {
    cUtil::mIsChangingMapOrStage_FromFade = nullptr;
    cFadeManager::request_FadeToBlack(1, nullptr, nullptr, false);
    EXPECT_FALSE(cUtil::isChangingMapOrStage()) << "before the fade is set up nothing is changing";
    cFadeManager::init();
    EXPECT_FALSE(cUtil::isChangingMapOrStage()) << "a new scene fades in from black";
    cFadeManager::request_FadeToBlack(1, nullptr, nullptr, false);
    EXPECT_TRUE(cUtil::isChangingMapOrStage());
    EXPECT_GT(framesUntilState(cFadeManager::STATE_FADE_FROMBLACK, 30), 0);
    EXPECT_FALSE(cUtil::isChangingMapOrStage());
    cFadeManager::request_ForcedBlack_WaitingForFurtherInstruction();
    EXPECT_FALSE(cUtil::isChangingMapOrStage());
}
