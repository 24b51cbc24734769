/*
 * Drives the pad slots from plugging in to loss and checks the links between pads and seats on
 * both sides. Most tests queue a script, run frames and then read the slot, the seat and the log;
 * the others connect or bind pads directly. Script lines start with a frame number counted from
 * the start of the test, and successive runFrames calls add up, so a later call can reach lines
 * that an earlier one did not. The app state and platform come from SetUp, so a test that needs
 * others sets them before running frames.
 */
#include "InputTestFixture.h"

// Detection from the platform's list of pads, join requests and losing a bound pad.

TEST_F(InputTest, AtMostFourPadsAreDetectedAndTheFifthComesInAfterALoss) {
    // All five pads arrive in the same frame, so the limit is met within one detection pass: slots
    // 0 to 3 are taken and slot 4 has to wait.
    script("2 pad 0 connect A\n2 pad 1 connect B\n2 pad 2 connect C\n2 pad 3 connect D\n2 pad 4 connect E\n"
           "6 pad 1 disconnect\n");
    pf::App::runFrames(4);
    EXPECT_EQ(cJoypadDeviceAssigner::mTotalDevicesFoundThisSession, 4);
    EXPECT_FALSE(cJoypadDeviceAssigner::get(4)->mIsActive_HasBeenDetected);
    EXPECT_EQ(cJoypadDeviceAssigner::get(2)->mDeviceName, "C");
    // These frames reach the disconnect at frame 6. Slot 1 is given up and slot 4 takes the free
    // place, so the total goes from 4 to 3 and back to 4.
    pf::App::runFrames(4);
    EXPECT_FALSE(cJoypadDeviceAssigner::get(1)->mIsActive_HasBeenDetected);
    EXPECT_TRUE(cJoypadDeviceAssigner::get(4)->mIsActive_HasBeenDetected);
    EXPECT_EQ(cJoypadDeviceAssigner::mTotalDevicesFoundThisSession, 4);
    // The walk takes its position by reference and has to skip the empty slot 1, returning slots
    // 0, 2, 3 and 4. Once it has returned null the position is beyond the last slot and must not
    // be used as an index.
    int it = 0, seen = 0;
    while (cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it))
        seen++;
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(it, cJoypadDeviceAssigner::MAX_DEVICES_OVERALL + 1);
}

TEST_F(InputTest, StartAndCrossTogetherGiveOneJoinRequest) {
    setAppState(false, true, false); // in the main menu nothing takes the request yet: it is dropped
    script("2 pad 0 connect A\n4 pad 0 button down start\n4 pad 0 button down a\n");
    pf::App::runFrames(6);
    EXPECT_EQ(countLog("Joypad #0 Has requested to join the game"), 1);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    // The script never releases the two buttons, so both are still down here, yet neither press
    // may still count as fresh.
    EXPECT_FALSE(cJoypadDeviceAssigner::get(0)->mButton_Start->mIsFreshPress);
    EXPECT_FALSE(cJoypadDeviceAssigner::get(0)->mButton_Cross->mIsFreshPress);
}

TEST_F(InputTest, PadsDuringTheSplashAreNeitherDetectedNorJoin) {
    setAppState(true, false, false);
    script("2 pad 0 connect A\n4 pad 0 button down start\n");
    pf::App::runFrames(6);
    EXPECT_FALSE(cJoypadDeviceAssigner::get(0)->mIsActive_HasBeenDetected);
    // Leaving the splash is enough: the pad plugged in at frame 2 is picked up by the next single
    // frame, without being connected again.
    setAppState(false, true, false);
    pf::App::runFrames(1);
    EXPECT_TRUE(cJoypadDeviceAssigner::get(0)->mIsActive_HasBeenDetected);
}

TEST_F(InputTest, SecondPadJoinsAsTheSecondPlayer) {
    // Pad 0's lines cover frames 4 to 15 and pad 1's frames 20 to 31. The gap lets the first
    // window close before pad 1's Start, which would otherwise act on the window already open.
    script("2 pad 0 connect A\n2 pad 1 connect B\n" + joinLines(0, 0, 4) + joinLines(1, 1, 20));
    pf::App::runFrames(36);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(second()->boundJoypad(), cJoypadDeviceAssigner::get(1));
    EXPECT_TRUE(cPlayer::getPlayer2()->mIsActive_);
    EXPECT_TRUE(cPlayer::m2PlayerModeActive);
}

TEST_F(InputTest, PhoneGivesAJoiningPadToTheMainPlayerAtOnce) {
    cUtil::setPlatformType(cUtil::Platform::Android);
    // One Start per pad is all the script holds, with no D-pad move or confirmation, because on
    // this platform the join skips the assignment window.
    script("2 pad 0 connect A\n2 pad 1 connect B\n4 pad 0 button down start\n6 pad 1 button down start\n");
    pf::App::runFrames(8);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(1)) << "the newer pad replaces the old one";
    EXPECT_FALSE(cJoypadDeviceAssigner::get(0)->mIsActive_IsBeingUsed);
    // The platform is static and outlives the test. The checks above are EXPECTs, so this line is
    // reached even when one of them fails.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
}

TEST_F(InputTest, UnpluggingABoundPadReleasesTheSeatWithNothingHeld) {
    script("2 pad 0 connect A\n4 pad 0 button down start\n5 pad 0 button up start\n"
           "8 pad 0 button down x\n"
           "10 pad 0 disconnect\n");
    bool heldBefore = false;
    mDriver->onFrame = [&](int64_t f) {
        // Sampled between the press at frame 8 and the unplugging at frame 10. Without it, the
        // released button checked at the end could also mean that the press never arrived.
        if (f == 9) heldBefore = cJoypadDeviceAssigner::get(0)->mButton_Square->mIsHeldDown;
    };
    pf::App::runFrames(14);
    EXPECT_TRUE(heldBefore);
    cJoypadDevice* jp = cJoypadDeviceAssigner::get(0);
    EXPECT_FALSE(jp->mIsActive_HasBeenDetected);
    EXPECT_FALSE(jp->mIsActive_IsBeingUsed);
    EXPECT_EQ(jp->mAssignedPlayer, nullptr);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    EXPECT_FALSE(jp->mButton_Square->mIsHeldDown);
    EXPECT_EQ(main()->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    // The loss is logged once, not again on the frames that run after it.
    EXPECT_EQ(countLog("Joypad #0 has been set inactive! Name=A"), 1);
    // Plugged back in, it is a free pad that must ask to join again.
    pf::Input::connectPad(0, "A");
    pf::App::runFrames(2);
    EXPECT_TRUE(jp->mIsActive_HasBeenDetected);
    EXPECT_FALSE(jp->mIsActive_IsBeingUsed);
}

TEST_F(InputTest, LostSecondPlayerPadMakesTheSeatLeave) {
    // Pad 1 goes at frame 36, after its last join line at frame 31, so the loss meets a finished
    // join; pad 0 must stay with the main seat.
    script("2 pad 0 connect A\n2 pad 1 connect B\n" + joinLines(0, 0, 4) + joinLines(1, 1, 20) +
           "36 pad 1 disconnect\n");
    pf::App::runFrames(40);
    EXPECT_FALSE(cPlayer::getPlayer2()->mIsActive_);
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);
    EXPECT_EQ(second()->boundJoypad(), nullptr);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0));
}

TEST_F(InputTest, BindingAPadReleasesTheSeatsOldPadAndResetsButtons) {
    pf::Input::connectPad(0, "A");
    pf::Input::connectPad(1, "B");
    pf::App::runFrames(1);
    cJoypadDevice* a = bindPadToMain(0);
    a->mButton_Cross->mIsHeldDown = true;
    cJoypadDevice* b = cJoypadDeviceAssigner::get(1);
    // The flag is set by hand and no frame runs afterwards, so only the binding call itself can
    // clear it.
    b->mButton_Cross->mIsHeldDown = true;
    cJoypadDeviceAssigner::setJoypad_BeingUsed(b, cPlayer::mMainPlayer);
    EXPECT_FALSE(a->mIsActive_IsBeingUsed);
    EXPECT_EQ(a->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer, -1);
    EXPECT_FALSE(b->mButton_Cross->mIsHeldDown);
    EXPECT_EQ(main()->boundJoypad(), b);
    // Handing the same pad to the other seat takes it from the first one.
    cJoypadDeviceAssigner::setJoypad_BeingUsed(b, cPlayer::getPlayer2());
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    EXPECT_EQ(second()->boundJoypad(), b);
}

TEST_F(InputTest, OutOfRangeSlotsGiveNone) {
    EXPECT_EQ(cJoypadDeviceAssigner::getSafe(-1), nullptr);
    EXPECT_EQ(cJoypadDeviceAssigner::getSafe(8), nullptr);
    // Beyond the last slot, 7, so the walk has to end at once instead of reading a slot.
    int it = 9;
    EXPECT_EQ(cJoypadDeviceAssigner::getNextDetected_ONLY_Joypad(it), nullptr);
}

TEST_F(InputTest, DefaultPadMappingAndRoleButtons) {
    cJoypadDevice* jp = cJoypadDeviceAssigner::get(2);
    EXPECT_EQ(jp->mAxisName_MovementX, "Joypad_2_MoveX");
    // Up and down share one vertical axis, and up is the button that counts as pressed while that
    // axis is negative.
    EXPECT_EQ(jp->mButton_DPad_U->mInputName, "Joypad_2_DPadY");
    EXPECT_EQ(jp->mButton_DPad_U->mUpdateType, cInputManagerButton::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    EXPECT_EQ(jp->mButton_Start->mHardCoded_JoypadKey_KeyIndex, 7);
    EXPECT_EQ(jp->mButtonContainer.mTotal, 20);
    // Different roles may resolve to the same button, so one press serves both. The next two
    // checks chain inventory, cancel and system back to a single button.
    EXPECT_EQ(jp->getButton_Game_RollJump(), jp->getButton_Game_Sprint());
    EXPECT_EQ(jp->getButton_Game_Inventory(), jp->getButton_Cancel());
    EXPECT_EQ(jp->getButton_Cancel(), jp->getButton_System_Back());
    // The text "NULL" as an axis name, not a null pointer, makes the axis read as 0.
    jp->mAxisName_CombatX = "NULL";
    EXPECT_EQ(jp->readAxis_CombatX(), 0.0f);
}

// At program exit the pads and the seats go in no fixed order; either order leaves no dangling link.
class PadsAndSeatsTornDown : public InputTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PadsAndSeatsTornDown, InEitherOrderLeaveNoDanglingLink) {
    const bool padsFirst = GetParam();
    bindPadToMain(0);
    // No pad is connected in this test: binding works on the slot objects alone, whether or not a
    // pad was detected.
    cJoypadDeviceAssigner::setJoypad_BeingUsed(cJoypadDeviceAssigner::get(1), cPlayer::getPlayer2());
    if (padsFirst) {
        cJoypadDeviceAssigner::resetAllForTest();
        // main() and second() go through the seats, so these checks have to come before the seats
        // are cleared.
        EXPECT_EQ(main()->boundJoypad(), nullptr);
        EXPECT_EQ(second()->boundJoypad(), nullptr);
        cPlayer::staticContainer_Clear();
    } else {
        // Fetched while the slots exist and read before they are reset, so the pointer is still
        // valid for the two checks. TearDown clears seats and pads once more, so both calls must
        // also work when there is nothing left.
        cJoypadDevice* a = cJoypadDeviceAssigner::get(0);
        cPlayer::staticContainer_Clear();
        EXPECT_EQ(a->mAssignedPlayer, nullptr);
        EXPECT_FALSE(a->mIsActive_IsBeingUsed);
        cJoypadDeviceAssigner::resetAllForTest();
    }
}

// Bool() runs the test with false and true, and the lambda turns these into the name endings
// SeatsFirst and PadsFirst.
INSTANTIATE_TEST_SUITE_P(InputTest, PadsAndSeatsTornDown, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "PadsFirst" : "SeatsFirst"; });

// Unplugged while its sticks walk and attack: the next frame the seat neither walks nor attacks.
TEST_F(InputTest, UnpluggingMidStrideLeavesNoMovementOrAttackBehind) {
    // The join is over at frame 15, so the sticks and shoulder button act in the game from frame
    // 18. The script never lets go of them, so whatever is zero at the end was cleared by the loss
    // at frame 22.
    script("2 pad 0 connect A\n" + joinLines(0, 0, 4) +
           "18 pad 0 axis leftx 1.0\n18 pad 0 axis rightx 1.0\n18 pad 0 button down leftshoulder\n"
           "22 pad 0 disconnect\n");
    bool walkingBefore = false, attackingBefore = false;
    mDriver->onFrame = [&](int64_t f) {
        // The last frame before the unplugging, which proves that there was movement and an attack
        // to clear.
        if (f == 21) {
            walkingBefore = main()->mMovementVector.x > 0.5f;
            attackingBefore = main()->mCombatPressed;
        }
    };
    pf::App::runFrames(24);
    EXPECT_TRUE(walkingBefore);
    EXPECT_TRUE(attackingBefore);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    EXPECT_EQ(main()->mMovementVector, pf::Vec2(0, 0));
    EXPECT_FALSE(main()->mCombatPressed);
    for (int i = 0; i < cJoypadDeviceAssigner::get(0)->mButtonContainer.mTotal; ++i)
        EXPECT_FALSE(
            static_cast<cInputManagerButton*>(cJoypadDeviceAssigner::get(0)->mButtonContainer.mData[i])->mIsHeldDown)
            << i;
}
