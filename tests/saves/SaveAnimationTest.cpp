#include <gtest/gtest.h>

#include <memory>

#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "saves/cWindow_SaveAnimation.h"
#include "support/LogCapture.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SaveAnimationTest : public ::testing::Test {
protected:
    // The sign as a scene holds it: its template with the fader and the self-animating skeleton.
    cWindow_SaveAnimation* sign = nullptr;
    int64_t mFrame = 0;
    void SetUp() override {
        cGUIManager::resetAllFromGameExit();
        cCore::mAppState_QuickBool_IsInGame = true;
        build();
    }
    void TearDown() override {
        pf::Object::destroyAllNow();
        cGUIManager::resetAllFromGameExit();
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::Time::setFrameTimesForTest(0, 0);
    }
    void build() {
        pf::Object::destroyAllNow();
        sign = cWindow_SaveAnimation::buildTemplate(nullptr)->addComponent<cWindow_SaveAnimation>();
    }
    // Runs the sign for the given seconds of whole frames; the fader moves on the engine's frames as the
    // frame loop would move it.
    void run(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
            pf::Time::setFrameTimesForTest(kFrame, ++mFrame);
            sign->updateManual2();
            if (sign->object()->activeInHierarchy()) sign->mCanvasGroupFader->update();
        }
    }
};

} // namespace

TEST_F(SaveAnimationTest, ShowsForOneSecondThenFadesOutInAThird) {
    // Hidden and transparent until the first save.
    EXPECT_FALSE(sign->object()->activeSelf());
    EXPECT_FLOAT_EQ(sign->getAlpha(), 0.0f);
    cWindow_SaveAnimation::setShouldBeVisible(true);
    EXPECT_TRUE(sign->mIsActive);
    EXPECT_TRUE(sign->mIsVisible);
    // The save's own frame draws none of it: the fade-in starts with the fader's next step.
    run(kFrame);
    EXPECT_FLOAT_EQ(sign->getAlpha(), 0.0f);
    run(kFrame);
    EXPECT_GT(sign->getAlpha(), 0.0f);
    run(1.0f / 3.0f - kFrame);
    EXPECT_FLOAT_EQ(sign->getAlpha(), 1.0f);
    run(2.0f / 3.0f - 3 * kFrame);
    EXPECT_TRUE(sign->mIsVisible);
    // Frame times summed in floats may need one frame more than the exact second.
    run(3 * kFrame);
    EXPECT_FALSE(sign->mIsVisible);
    // The fade out has begun, at most one frame ago.
    EXPECT_GE(sign->getAlpha(), 1.0f - 3.0f * kFrame - 1e-5f);
    run(1.0f / 3.0f);
    EXPECT_NEAR(sign->getAlpha(), 0.0f, 1e-5f);
    // It stays active while transparent.
    EXPECT_TRUE(sign->mIsActive);
}

TEST_F(SaveAnimationTest, ASecondSaveWithinTheSecondDoesNotRestartIt) {
    cWindow_SaveAnimation::setShouldBeVisible(true);
    run(0.5f);
    cWindow_SaveAnimation::setShouldBeVisible(true);
    run(0.5f + kFrame);
    EXPECT_FALSE(sign->mIsVisible);
    // After it has gone, a new save shows it for a full second again.
    run(0.5f);
    cWindow_SaveAnimation::setShouldBeVisible(true);
    EXPECT_FLOAT_EQ(sign->mTimeLeftDisplaying, cWindow_SaveAnimation::DISPLAYDELAY);
}

TEST_F(SaveAnimationTest, PlacedOnceAtTheSceneAnchor) {
    struct Case {
        bool inGame;
        float x, y;
    };
    const Case cases[] = {
        {true, cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_X, cGameSettings::GUI_SAVEWINDOWLOCATION_GAME_Y},
        {false, cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_X, cGameSettings::GUI_SAVEWINDOWLOCATION_MAINMENU_Y}};
    for (const Case& c : cases) {
        build();
        cCore::mAppState_QuickBool_IsInGame = c.inGame;
        testsupport::LogCapture log;
        cWindow_SaveAnimation::setShouldBeVisible(true);
        EXPECT_FLOAT_EQ(sign->mPositionAnchorX, c.x);
        // On screen (bottom-left origin): whole, standing on the bottom edge at the right in the menu, and
        // centred on top of the hotbar in the game.
        const pf::Rectf r = sign->object()->getComponent<pf::RectTransform>()->worldRect();
        const float screenW = float(cUtil::screen_GetW()), screenH = float(cUtil::screen_GetH());
        ASSERT_GT(r.h, 0.0f);
        const float bottom =
            c.inGame ? cWindow_SaveAnimation::HOTBAR_CLEARANCE * r.h / cWindow_SaveAnimation::WINDOW_SIZE : 0.0f;
        EXPECT_NEAR(r.y, bottom, 1.0f) << "the bottom edge of the screen, or the hotbar's top";
        EXPECT_LT(r.y + r.h, screenH / 2) << "low on the screen";
        EXPECT_NEAR(r.x + r.w / 2, c.x * screenW, 1.0f);
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.w, screenW) << "inside the right edge";
        ASSERT_EQ(log.lines.size(), 1u) << (log.lines.empty() ? std::string() : log.lines.front().second);
        EXPECT_EQ(log.lines[0].second,
                  std::string("SAVE WINDOW FULLY INIT - IS IN GAME = ") + (c.inGame ? "True" : "False"));
        // A later save in the same scene does not place it again.
        cCore::mAppState_QuickBool_IsInGame = !c.inGame;
        run(1.5f);
        cWindow_SaveAnimation::setShouldBeVisible(true);
        EXPECT_FLOAT_EQ(sign->mPositionAnchorX, c.x);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(SaveAnimationTest, NoSignInTheSceneIsNoError) {
    pf::Object::destroyAllNow();
    ASSERT_EQ(cWindow_SaveAnimation::mSpecificClassInstance, nullptr);
    cWindow_SaveAnimation::setShouldBeVisible(true);
}
