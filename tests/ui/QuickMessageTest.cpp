#include <gtest/gtest.h>

#include "GUIFixture.h"
#include "app/cCore.h"
#include "core/cGameTimer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "platform/Animator.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_QuickMessage.h"
#include "ui/messages/cWindow_SuperMessage.h"

namespace {

class QuickMessage : public GUIFixture {
protected:
    cWindow_QuickMessage* mNotice = nullptr;
    void SetUp() override {
        GUIFixture::SetUp();
        cCore::mAppState_QuickBool_IsInMainMenu = false;
        mNotice = cWindow_QuickMessage::createInScene();
    }
    void TearDown() override {
        GUIFixture::TearDown();
        cCore::mAppState_QuickBool_IsInMainMenu = false;
    }
    // Frames of the notice's animation until it hides itself; -1 when it never does.
    int framesUntilHidden() {
        for (int i = 1; i <= 600; i++) {
            mNotice->mAnimator->advance(1.0f / 60.0f);
            if (!mNotice->mIsActive) return i;
        }
        return -1;
    }
};

} // namespace

// Two notices in one frame: the second text shows, the animation runs once from its start and its end
// event hides the notice.
TEST_F(QuickMessage, TheSecondNoticeReplacesTheTextAndTheEndEventHidesIt) {
    cWindow_QuickMessage::request("Level up!", true);
    mNotice->mAnimator->advance(0.5f);
    cWindow_QuickMessage::request("The party is full!", true);
    EXPECT_TRUE(mNotice->mIsActive);
    EXPECT_EQ(mNotice->mTextMain->text(), "The party is full!");
    EXPECT_FLOAT_EQ(mNotice->mAnimator->normalizedTime(0), 0.0f) << "restarted from its beginning";
    EXPECT_NEAR(framesUntilHidden(), 120, 1);
    EXPECT_EQ(mNotice->mWindowType, cWindow::WINDOWTYPE_PASSIVE);
    EXPECT_FLOAT_EQ(mNotice->mPositionAnchorY, 0.70f);
    EXPECT_FALSE(cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen);
}

TEST_F(QuickMessage, ItTakesNoClickAndSitsHigherInTheMainMenu) {
    // The anchor is taken at the first showing.
    cCore::mAppState_QuickBool_IsInMainMenu = true;
    cWindow_QuickMessage::request("This only works in game!", true);
    EXPECT_FLOAT_EQ(mNotice->mPositionAnchorY, 0.85f);
    EXPECT_FALSE(mNotice->button_HandleClick(nullptr, nullptr));
    cClickInfo& c = click(mSeat1.get(), mNotice->getWorldPosition());
    EXPECT_FALSE(cGUIManager::clicks_RouteMouseOrTouch(&c));
}

// Off consoles the lost-joypad notice never shows; the console kinds pause the game until closed.
TEST_F(QuickMessage, TheSuperMessageShowsOnlyItsConsoleKindsHere) {
    cWindow_SuperMessage notice;
    const bool& paused = cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_SUPER_MESAGE];
    cWindow_SuperMessage::request(cWindow_SuperMessage::TYPE_MAINPLAYER_LOSTJOYPAD, "");
    EXPECT_FALSE(notice.mIsActive);
    EXPECT_FALSE(paused);
    cWindow_SuperMessage::request(cWindow_SuperMessage::TYPE_MAINPLAYER_LOSTJOYPAD_XBOXSPECIAL, "");
    EXPECT_TRUE(notice.mIsActive);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(cWindow_SuperMessage::isShowingXboxOneSpecial());
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    notice.setActive(false, true);
    EXPECT_FALSE(paused);
    EXPECT_FALSE(cWindow_SuperMessage::isShowingXboxOneSpecial());
}

// Off consoles a lost-joypad notice that shows anyway hands every detected joypad to the main
// player in its next frame and closes.
TEST_F(QuickMessage, ALostJoypadNoticeGivesDetectedJoypadsToTheMainPlayerAndCloses) {
    cJoypadDeviceAssigner::resetAllForTest();
    cJoypadDeviceAssigner::init();
    cPlayer::mMainPlayer = mSeat1.get();
    cWindow_SuperMessage notice;
    cJoypadDevice* jp = cJoypadDeviceAssigner::get(2);
    cJoypadDeviceAssigner::setJoypad_Detected(jp, true);
    notice.mType = cWindow_SuperMessage::TYPE_MAINPLAYER_LOSTJOYPAD;
    notice.setActive(true, true);
    ASSERT_TRUE(notice.mIsActive);
    notice.update();
    EXPECT_FALSE(notice.mIsActive);
    EXPECT_EQ(jp->mAssignedPlayer, mSeat1.get());
    EXPECT_EQ(mSeat1->mInputManager_Mem->mJoypadWrapper->mJoypadDevice, jp);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_SUPER_MESAGE]);
    cJoypadDeviceAssigner::allJoypads_Unassign();
    cJoypadDeviceAssigner::resetAllForTest();
    cPlayer::mMainPlayer = nullptr;
}

// A notice placed in the scene keeps its layout scale and stays hidden until it is asked for.
TEST_F(QuickMessage, ASuperMessageInTheSceneStartsHiddenWithItsScaleKept) {
    pf::Object* o = cGUITemplates::rectChild(cGUITemplates::windowParent(), "Window_SuperMessage", {800, 300}, {0, 0});
    o->setLocalScale({1.5f, 1.5f});
    auto* notice = o->addComponent<cWindow_SuperMessage>();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(notice->mIsActive);
    EXPECT_FLOAT_EQ(notice->mOriginalLocalScale.x, 1.5f);
    EXPECT_FLOAT_EQ(notice->mOriginalLocalScale.y, 1.5f);
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_SUPER_MESAGE]);
    EXPECT_EQ(cWindow_SuperMessage::mSpecificClassInstance, notice);
}
