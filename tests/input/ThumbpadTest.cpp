/*
 * Plays scripted touches through the real input flow with the platform set to Android, then reads
 * the result from the sticks and from the main seat's movement and combat state. A finger in the
 * left half drives the movement stick and one in the right half the combat stick. Script positions
 * count y from the top and the game counts from the bottom, so expected positions pass through
 * gameY. Platform and touch settings are global and are put back after each test. The final test
 * starts the app itself, with and without the phone option.
 */
#include "InputTestFixture.h"
#include "input/cGUIButton_Thumbpad.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cClickInfo.h"

#include <fmt/format.h>

// The phone paths: touch instead of mouse and the two floating sticks.
class ThumbpadTest : public InputTest {
protected:
    cWindow_Thumbpads* mPads = nullptr;
    void SetUp() override {
        InputTest::SetUp();
        // Platform and touch setting are in place before the sticks window is created, and the
        // base has already run, so its set-up cannot override them.
        cUtil::setPlatformType(cUtil::Platform::Android);
        cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = true;
        mPads = cWindow_Thumbpads::createInScene();
        mPads->setActive(true, false);
    }
    void TearDown() override {
        // Restored because these globals outlive the fixture, and later tests expect a desktop
        // with a mouse.
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
        InputTest::TearDown();
    }
    cGUIButton_Thumbpad* moveStick() { return mPads->mThumbpad_Movement; }
    // Script positions are window pixels from the top left; the game sees y from the bottom.
    static float gameY(float scriptY) { return 720.0f - scriptY; }
};

// How far the finger moves from where it came down, and the stick's length it makes.
struct StickReach {
    const char* name;
    // A multiple of the stick's mRadius, so the cases hold for whatever radius the layout gives.
    float offsetOfRadius;
    float wantLength;
};

class ThumbpadStickReach : public ThumbpadTest, public ::testing::WithParamInterface<StickReach> {};

TEST_P(ThumbpadStickReach, FloatingStickAppearsUnderTheFingerAndReachesFullLengthAtTwoThirds) {
    // The length is the offset divided by two thirds of the radius, capped at 1: a third of the
    // radius gives 0.5, two thirds give 1, and twice the radius still gives 1. The finger moves
    // only along x, so the vector points right.
    const float offset = moveStick()->mRadius * GetParam().offsetOfRadius;
    script(fmt::format("2 touch 1 down 200 500\n4 touch 1 move {} 500\n", 200 + offset));
    pf::App::runFrames(6);
    EXPECT_EQ(main()->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH);
    EXPECT_EQ(moveStick()->mRingScreenPosition, pf::Vec2(200, gameY(500)));
    EXPECT_TRUE(moveStick()->isActive());
    EXPECT_NEAR(main()->mMovementVector.length(), GetParam().wantLength, 1e-4);
    EXPECT_GT(main()->mMovementVector.x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ThumbpadTest, ThumbpadStickReach,
                         ::testing::Values(StickReach{"TwoThirds", 2.0f / 3.0f, 1.0f},
                                           StickReach{"OneThird", 1.0f / 3.0f, 0.5f},
                                           StickReach{"TwiceTheRadius", 2.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<StickReach>& i) { return i.param.name; });

// Each stick is drawn: its ring is the button's picture and its knob the ring's first child. The radius is where the
// layout placed the knob, and the knob then rides the finger from the ring's centre, at most the radius out.
TEST_F(ThumbpadTest, EachStickDrawsItsRingAndAKnobThatFollowsTheFinger) {
    for (cGUIButton_Thumbpad* stick : {moveStick(), mPads->mThumbpad_Combat}) {
        ASSERT_NE(stick, nullptr);
        ASSERT_NE(stick->mImage_OuterRing, nullptr);
        ASSERT_NE(stick->mImage_InnerRing, nullptr);
        EXPECT_EQ(stick->mImage_InnerRing->object()->parent(), stick->mImage_OuterRing->object());
        EXPECT_FLOAT_EQ(stick->mRadius, cWindow_Thumbpads::KNOB_TRAVEL);
    }
    // The script below makes two moves: on frame 4 to a third of the radius, which puts the knob
    // at half of it, and on frame 8 to twice the radius, where the knob stops at the full radius.
    // The first run ends between the two moves so that each can be checked.
    const float r = moveStick()->mRadius;
    script(fmt::format("2 touch 1 down 200 500\n4 touch 1 move {} 500\n8 touch 1 move {} 500\n", 200 + r / 3.0f,
                       200 + 2.0f * r));
    auto* knob = moveStick()->mImage_InnerRing->object()->getComponent<pf::RectTransform>();
    auto* ring = moveStick()->mImage_OuterRing->object()->getComponent<pf::RectTransform>();
    pf::App::runFrames(6);
    EXPECT_TRUE(ring->object()->activeInHierarchy());
    EXPECT_EQ(ring->worldPosition(), pf::Vec2(200, gameY(500))) << "the ring came down under the finger";
    EXPECT_NEAR(knob->localPosition().x, 0.5f * r, 1e-3f) << "a third of the radius out is half the stick";
    EXPECT_NEAR(knob->worldPosition().x, 200 + 0.5f * r, 1e-3f);
    pf::App::runFrames(4);
    EXPECT_NEAR(knob->localPosition().x, r, 1e-3f) << "far out, the knob stops on the radius";
    EXPECT_NEAR(knob->localPosition().y, 0.0f, 1e-3f);
}

TEST_F(ThumbpadTest, RightHalfTouchGrabsTheCombatStick) {
    script("2 touch 1 down 1000 400\n3 touch 1 move 1100 400\n");
    pf::App::runFrames(5);
    // x = 1000 lies in the right half of the 1280 pixel wide screen. The ring stays where the
    // finger came down, although the finger has since moved to 1100.
    EXPECT_EQ(mPads->mThumbpad_Combat->mRingScreenPosition, pf::Vec2(1000, gameY(400)));
    EXPECT_TRUE(main()->mCombatPressed);
    EXPECT_EQ(moveStick()->mCurrentTouch, nullptr);
}

// Frames of 1/60 s: lifting at frame 5, touching again 3 frames (0.05 s) or 12 frames (0.2 s) later.
struct ReTap {
    int gapFrames;
    bool ringMoves;
};

class ThumbpadReTap : public ThumbpadTest, public ::testing::WithParamInterface<ReTap> {};

TEST_P(ThumbpadReTap, ReTapWithinATenthOfASecondKeepsTheRing) {
    const auto [gapFrames, ringMoves] = GetParam();
    // The finger lifts on frame 5 and another lands elsewhere gapFrames later. After 3 frames
    // (0.05 s) the ring stays at script position 200, 500; after 12 (0.2 s) it jumps to the new
    // finger at 300, 400. In both cases the stick holds the new touch.
    script(fmt::format("2 touch 1 down 200 500\n5 touch 1 up 210 500\n{} touch 2 down 300 400\n", 5 + gapFrames));
    pf::App::runFrames(8 + gapFrames);
    ASSERT_NE(moveStick()->mCurrentTouch, nullptr);
    const pf::Vec2 want = ringMoves ? pf::Vec2(300, gameY(400)) : pf::Vec2(200, gameY(500));
    EXPECT_EQ(moveStick()->mRingScreenPosition, want);
}

INSTANTIATE_TEST_SUITE_P(ThumbpadTest, ThumbpadReTap, ::testing::Values(ReTap{3, false}, ReTap{12, true}),
                         [](const ::testing::TestParamInfo<ReTap>& i) {
                             // Gives names such as 3FramesLater, since a parameter name may hold
                             // only letters, digits and underscores.
                             return std::to_string(i.param.gapFrames) + "FramesLater";
                         });

TEST_F(ThumbpadTest, LiftingTheFingerReleasesAndHidesTheStick) {
    script("2 touch 1 down 200 500\n3 touch 1 move 260 500\n6 touch 1 up 260 500\n");
    pf::App::runFrames(8);
    EXPECT_EQ(moveStick()->mCurrentTouch, nullptr);
    EXPECT_FALSE(moveStick()->isActive());
    EXPECT_EQ(main()->mMovementVector, pf::Vec2());
}

TEST_F(ThumbpadTest, OpenWindowStopsTheStickTakingTheFinger) {
    // Set directly, so the test needs no real window to be open.
    cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen = true;
    script("2 touch 1 down 200 500\n");
    pf::App::runFrames(4);
    EXPECT_EQ(moveStick()->mCurrentTouch, nullptr);
    EXPECT_FALSE(moveStick()->isActive());
}

TEST_F(ThumbpadTest, ThirdFingerIsIgnoredAndLaterBoundWithoutAPress) {
    // Fingers 1 and 2 take the left and right halves, and finger 3 finds no place while both are
    // down. Finger 1 lifts on frame 6, after the first run, and only then does finger 3 get a
    // touch. Because that touch is not a fresh press, the now free movement stick ignores it, even
    // though x = 400 is in its half.
    script("2 touch 1 down 100 500\n2 touch 2 down 1000 500\n3 touch 3 down 400 300\n6 touch 1 up 100 500\n");
    pf::App::runFrames(5);
    EXPECT_EQ(main()->findTouchFromFingerID(3), nullptr);
    pf::App::runFrames(3);
    cTouch* third = main()->findTouchFromFingerID(3);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->isFreshPress);
    EXPECT_NE(moveStick()->mCurrentTouch, third) << "a finger bound late grabs no stick";
}

TEST_F(ThumbpadTest, FixedSticksSitInTheBottomCorners) {
    cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS = false;
    // On a 1920 by 1080 screen each ring sits 270 from the bottom and 270 from its own side, so
    // the combat ring is at 1920 - 270 = 1650. The 1280 by 720 size that gameY assumes is restored
    // at the end.
    cUtil::mScreenRect = cRect(0, 0, 1920, 1080);
    mPads->setOuterRingPositions();
    EXPECT_EQ(moveStick()->mRingScreenPosition, pf::Vec2(270, 270));
    EXPECT_EQ(mPads->mThumbpad_Combat->mRingScreenPosition, pf::Vec2(1650, 270));
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
}

TEST_F(ThumbpadTest, JoypadShoulderClicksAreNeverClaimed) {
    cClickInfo click(cPlayer::mMainPlayer);
    // Lives on the stack next to the click, which is handed its address and must not be used after
    // the touch is gone.
    cTouch touch(main());
    touch.mPosition_OrmetScreenPixels = {10, 10};
    click.setAsTouch(&touch);
    click.mJoypad_L1 = true;
    EXPECT_FALSE(mPads->button_HandleClick(moveStick(), &click));
}

TEST_F(ThumbpadTest, CombatStickOnItsCentreAddsZeroAndAnswersFalse) {
    script("2 touch 1 down 1000 400\n");
    pf::App::runFrames(4);
    // Starts at a non-zero value to tell adding from overwriting: a centred stick must leave 0.25
    // as it is.
    pf::Vec2 v{0.25f, 0};
    EXPECT_FALSE(cWindow_Thumbpads::getCombat_AddToVector(v));
    EXPECT_EQ(v, pf::Vec2(0.25f, 0));
}

// `--platform phone` is what makes all of the above happen in the real program: the option makes the
// platform a phone, the settings switch touch on, and the seats open the sticks window.
TEST(PhonePlatform, TheOptionTurnsOnTouchAndOpensTheSticks) {
    // The phone pass comes first, so the second pass also shows that starting without the option
    // switches touch and sticks off again.
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone);
        std::vector<std::string> args = {"lorwyck", "--headless"};
        if (phone) args.insert(args.end(), {"--platform", "phone"});
        // Filled only after args is complete, because inserting into args can move its strings and
        // leave earlier pointers dangling.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        pf::CommandLine cl = pf::parseCommandLineFull(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(cl.exit);
        // The order carries the result along: the parsed options go into the app, cUtil and the
        // settings are initialised next, and the seats come last because they open the sticks
        // window according to those settings.
        pf::App::initHeadlessForTest(cl.options);
        cUtil::init();
        cGameSettings::init();
        cPlayer::staticContainer_Init();
        EXPECT_EQ(cUtil::isMobile(), phone);
        EXPECT_EQ(cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE, phone);
        // Without the phone option the window may not exist at all, so the instance is tested
        // before its active flag.
        EXPECT_EQ(cWindow_Thumbpads::mSpecificClassInstance && cWindow_Thumbpads::mSpecificClassInstance->mIsActive,
                  phone);
        cPlayer::staticContainer_Clear();
        pf::App::shutdownForTest();
    }
    // This test has no fixture to clean up after it, so it puts the globals back itself.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
}
