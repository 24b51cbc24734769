#include <gtest/gtest.h>

#include <memory>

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
