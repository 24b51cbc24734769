#include "InputTestFixture.h"
#include "core/cOrmetAnimationHelper.h"
#include "input/cGUIModule_JoypadAssignIcon.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"

// The joypad assignment window with the real assigner, seats and rule hub: a free pad's Start opens it,
// pads move their own icons between the three columns, Start confirms.

class JoypadAssignWindowTest : public InputTest {
protected:
    // Pads connected and detected, none bound, the window open for the first.
    void openWith(int pads) {
        for (int i = 0; i < pads; ++i)
            pf::Input::connectPad(i, "Pad" + std::to_string(i));
        pf::App::runFrames(1);
        cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest(cJoypadDeviceAssigner::get(0));
        ASSERT_TRUE(cWindow_JoypadAssign::isOpen());
    }
    cGUIModule_JoypadAssignIcon* icon(int k) { return mAssignWindow->mJoypadIcons[static_cast<size_t>(k)]; }
    static int column(int slot) {
        return cJoypadDeviceAssigner::get(slot)->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
    }
    static bool shook(cGUIModule_JoypadAssignIcon* i) {
        return i->mAnimationHelper->mCurrentlyPlayingAnimation == cGUIModule_JoypadAssignIcon::ANIM_CANNOT;
    }
};

TEST_F(JoypadAssignWindowTest, StartOpensItPausedWithOneIconPerPadAndConfirmsAfterItsDelay) {
    script("2 pad 0 connect A\n2 pad 1 connect B\n4 pad 0 button down start\n5 pad 0 button up start\n"
           "6 pad 0 button down dpleft\n7 pad 0 button up dpleft\n"
           // Within 0.12 s of opening a confirmation is ignored; after it Start confirms.
           "8 pad 0 button down start\n9 pad 0 button up start\n"
           "14 pad 0 button down start\n15 pad 0 button up start\n");
    bool openAt8 = false;
    mDriver->onFrame = [&](int64_t f) {
        if (f == 8) openAt8 = cWindow_JoypadAssign::isOpen();
    };
    pf::App::runFrames(6);
    ASSERT_TRUE(cWindow_JoypadAssign::isOpen());
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_JOYPADASSIGN_OPEN]);
    EXPECT_TRUE(cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen);
    EXPECT_EQ(icon(0)->mLinkedJoypadDevice, cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(icon(1)->mLinkedJoypadDevice, cJoypadDeviceAssigner::get(1));
    EXPECT_FALSE(icon(2)->mIsActive);
    EXPECT_EQ(column(0), -1) << "a joining pad starts in the middle";
    pf::App::runFrames(12);
    EXPECT_TRUE(openAt8);
    EXPECT_FALSE(cWindow_JoypadAssign::isOpen());
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_JOYPADASSIGN_OPEN]);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(cJoypadDeviceAssigner::get(1)->mAssignedPlayer, nullptr) << "left in the middle, it stays out";
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);
}

// Each move from each column, with the other pad placed to block or not.
TEST_F(JoypadAssignWindowTest, MovesFollowTheColumnRulesAndRefusalsShake) {
    struct Case {
        int from, other;
        bool right;
        int want;
        bool shake;
    };
    const Case cases[] = {
        {1, -1, false, -1, false}, // right column to the middle
        {-1, -1, false, 0, false}, // middle to a free left column
        {-1, 0, false, -1, true},  // the left column is taken
        {0, -1, false, 0, true},   // already on the left
        {0, -1, true, -1, false},  // left to the middle
        {-1, -1, true, 1, false},  // middle to a free right column
        {-1, 1, true, -1, true},   // the right column is taken
        {1, -1, true, 1, true},    // already on the right
    };
    openWith(2);
    for (const Case& c : cases) {
        cJoypadDeviceAssigner::get(0)->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = c.from;
        cJoypadDeviceAssigner::get(1)->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = c.other;
        mAssignWindow->sync(true);
        icon(0)->mAnimationHelper->mCurrentlyPlayingAnimation.clear();
        if (c.right)
            mAssignWindow->moveJoypadIcon_Right(icon(0));
        else
            mAssignWindow->moveJoypadIcon_Left(icon(0));
        EXPECT_EQ(column(0), c.want) << c.from << (c.right ? " right" : " left") << " other " << c.other;
        EXPECT_EQ(column(1), c.other);
        EXPECT_EQ(shook(icon(0)), c.shake) << c.from << (c.right ? " right" : " left");
    }
}

TEST_F(JoypadAssignWindowTest, IconsSlideToTheirColumnAndTakeItsColour) {
    openWith(2);
    mAssignWindow->moveJoypadIcon_Right(icon(1));
    const float target = mAssignWindow->mPanel_R->object()->getComponent<pf::RectTransform>()->worldPosition().x;
    EXPECT_FLOAT_EQ(icon(1)->mPercChanger_MovementX.mTarget, target);
    EXPECT_EQ(icon(1)->mImage_ColourGlow->color().r, mAssignWindow->mPanel_R->color().r);
    EXPECT_EQ(icon(0)->mImage_ColourGlow->color().r, 128) << "the middle is mid grey";
    for (int i = 0; i < 120; ++i)
        icon(1)->step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(icon(1)->object()->getComponent<pf::RectTransform>()->worldPosition().x, target);
}

TEST_F(JoypadAssignWindowTest, TwoPadsInOneSeatAreSeparatedInSlotOrder) {
    openWith(3);
    cJoypadDeviceAssigner::get(1)->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = 1;
    cJoypadDeviceAssigner::get(2)->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = 1;
    mAssignWindow->sync(false);
    EXPECT_EQ(column(1), 1) << "the first pad in slot order keeps the seat";
    EXPECT_EQ(column(2), -1);
    EXPECT_TRUE(shook(icon(2)));
    EXPECT_FALSE(shook(icon(1)));
}

TEST_F(JoypadAssignWindowTest, ALostPadDropsItsIconAndTheOthersShiftUp) {
    openWith(3);
    pf::Input::disconnectPad(1);
    pf::App::runFrames(1);
    ASSERT_TRUE(cWindow_JoypadAssign::isOpen()) << "a loss only re-lays the open window out";
    EXPECT_EQ(icon(0)->mLinkedJoypadDevice, cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(icon(1)->mLinkedJoypadDevice, cJoypadDeviceAssigner::get(2));
    EXPECT_FALSE(icon(2)->mIsActive);
}

TEST_F(JoypadAssignWindowTest, ClicksOnItsButtonsDoNothing) {
    openWith(1);
    cClickInfo click(cPlayer::mMainPlayer);
    for (cGUIButton* b : {mAssignWindow->mButton_No, mAssignWindow->mButton_Yes, mAssignWindow->mButton_OK}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(mAssignWindow->button_HandleClick(b, &click));
    }
    EXPECT_TRUE(cWindow_JoypadAssign::isOpen());
}

// The whole road: the second pad moved right and confirmed brings the second player in; moving the
// main player's pad to the middle later leaves the main seat on keyboard and mouse.
TEST_F(JoypadAssignWindowTest, ASecondPadMovedRightJoinsAsTheSecondPlayer) {
    script("2 pad 0 connect A\n2 pad 1 connect B\n" + joinLines(0, 0, 4) + joinLines(1, 1, 20));
    pf::App::runFrames(36);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(second()->boundJoypad(), cJoypadDeviceAssigner::get(1));
    EXPECT_TRUE(cPlayer::m2PlayerModeActive);
    EXPECT_TRUE(cPlayer::getPlayer2()->mIsActive_) << "the second seat plays";

    cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest(cJoypadDeviceAssigner::get(1));
    ASSERT_TRUE(cWindow_JoypadAssign::isOpen());
    EXPECT_EQ(column(0), 0);
    EXPECT_EQ(column(1), 1) << "the window opens with each pad in its seat's column";
    mAssignWindow->moveJoypadIcon_Right(icon(0));
    mAssignWindow->mDelayBeforeClosingFromInput = 0;
    mAssignWindow->notifyJoypadEnteredOrConfirmed(cJoypadDeviceAssigner::get(0));
    EXPECT_FALSE(cWindow_JoypadAssign::isOpen());
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    EXPECT_EQ(main()->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    EXPECT_EQ(second()->boundJoypad(), cJoypadDeviceAssigner::get(1));
}

// A pad a seat holds is read by that seat's flow first; its Start still reaches the window and confirms.
TEST_F(JoypadAssignWindowTest, ABoundPadsStartConfirmsTooAndItsMovesCount) {
    script("2 pad 0 connect A\n2 pad 1 connect B\n" + joinLines(0, 0, 4) +
           "20 pad 1 button down start\n21 pad 1 button up start\n"
           "24 pad 0 button down dpright\n25 pad 0 button up dpright\n"
           "32 pad 0 button down start\n33 pad 0 button up start\n");
    pf::App::runFrames(23);
    ASSERT_TRUE(cWindow_JoypadAssign::isOpen());
    EXPECT_EQ(column(0), 0);
    pf::App::runFrames(15);
    EXPECT_FALSE(cWindow_JoypadAssign::isOpen());
    EXPECT_EQ(column(0), -1);
    EXPECT_EQ(main()->boundJoypad(), nullptr) << "moved to the middle, the main player's pad is released";
    EXPECT_EQ(cJoypadDeviceAssigner::get(1)->mAssignedPlayer, nullptr);
}

// A pad plugged in while the window is open shows in the middle once it asks to join, and can then take a seat.
TEST_F(JoypadAssignWindowTest, APadPluggedInWhileOpenAppearsWhenItAsksToJoin) {
    script("2 pad 0 connect A\n4 pad 0 button down start\n5 pad 0 button up start\n"
           "10 pad 1 connect B\n12 pad 1 button down a\n13 pad 1 button up a\n"
           "15 pad 1 button down dpright\n16 pad 1 button up dpright\n");
    bool shownAt11 = true, shownAt13 = false;
    mDriver->onFrame = [&](int64_t f) {
        if (f == 11) shownAt11 = icon(1)->mIsActive;
        if (f == 13) shownAt13 = icon(1)->mIsActive && icon(1)->mLinkedJoypadDevice == cJoypadDeviceAssigner::get(1);
    };
    pf::App::runFrames(18);
    ASSERT_TRUE(cWindow_JoypadAssign::isOpen()) << "asking to join confirms nothing";
    EXPECT_FALSE(shownAt11);
    EXPECT_TRUE(shownAt13);
    EXPECT_EQ(column(1), 1);
}
