/*
 * Runs scripted keys, mouse and pads, or values injected straight into the input layer, through
 * whole frames and checks how a player's seat turns them into movement, attacks, windows and
 * gates. A script line starts with the frame in which its event applies, counted from the start of
 * the test. Where timing matters, a callback on the test driver records the seat in each frame and
 * the expectations read that record after the run; elsewhere the seat is read directly between
 * runs. Pause, death and dialogue state are set by hand, and those blocks undo them so that one
 * condition is tested at a time.
 */
#include <fmt/format.h>

#include "InputTestFixture.h"
#include "ambience/cAudioSFXBH.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cPlayerData.h"
#include "input/cJoypadDevice.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Player.h"
#include "saves/cPlatform.h"
#include "story/cDialogueManager.h"
#include "support/EntityStates.h"

// Input scripts drive the real frame loop; each test watches the main seat after its flow ran.

TEST_F(InputTest, KeysNeverSwitchTheInputMethodButAMouseClickDoes) {
    // Right has no release line, so it is still held when frame 25 is sampled; the mouse click at
    // frame 30 is the first event that may change the method back.
    script("1 pad 0 connect Pad\n" + joinLines(0, 0, 3) +
           "20 key down E\n"
           "21 key up E\n"
           "22 key down Right\n"
           "30 mouse down left\n"
           "31 mouse up left\n");
    // A slot keeps -1 unless the callback ran for its frame, so a missed frame cannot pass for a
    // recorded 0 or 1. Only 35 frames run, so the last five slots stay at -1.
    std::vector<int> method(40, -1);
    std::vector<int> cursor(40, -1);
    mDriver->onFrame = [&](int64_t f) {
        if (f < 40) {
            method[f] = main()->mMostRecentlyUsedInputMethod;
            cursor[f] = pf::Input::cursorVisible() ? 1 : 0;
        }
    };
    pf::App::runFrames(35);
    EXPECT_EQ(method[0], cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    EXPECT_EQ(cursor[0], 1);
    // The free pad joins the main seat through the assignment window, and the seat then plays with it.
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(0));
    EXPECT_EQ(method[16], cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
    EXPECT_EQ(cursor[16], 0);
    EXPECT_EQ(method[25], cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) << "E and Right are keys";
    EXPECT_EQ(method[30], cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    EXPECT_EQ(cursor[30], 1);
}

TEST_F(InputTest, EscapeAndStartInOneFramePauseOnce) {
    script("1 pad 0 connect Pad\n" + joinLines(0, 0, 2) +
           "20 key down Escape\n"
           "20 pad 0 button down start\n");
    // Starts false, so the test also fails if the callback is not reached in frame 20.
    bool secondAskSeesNothing = false;
    // The callback asks after the flow has handled the frame. Both questions must then answer no
    // in the same frame, or a second reader could react to the same press again.
    mDriver->onFrame = [&](int64_t f) {
        if (f == 20)
            secondAskSeesNothing = !main()->buttonWrapper_IsFreshPress_PauseMenu(false) &&
                                   !main()->buttonWrapper_IsFreshPress_Cancel(false);
    };
    // Neither press is released, so the frames after 20 also show that holding Escape and start
    // does not close the window again.
    pf::App::runFrames(24);
    EXPECT_TRUE(mOptions->mIsActive);
    EXPECT_EQ(mOptions->mLinkedPlayer, cPlayer::mMainPlayer);
    EXPECT_TRUE(secondAskSeesNothing) << "both devices' presses are consumed";
}

// M opens the full map and, while it is open, closes it; a key held down reacts once.
TEST_F(InputTest, AHeldKeyReactsOncePerPress) {
    // The first press is held over frames 5 to 14 and must toggle the map once. The release at 15
    // makes the press at 20 a new one, which closes it.
    script("5 key down M\n"
           "15 key up M\n"
           "20 key down M\n"
           "21 key up M\n");
    std::vector<bool> open(25);
    mDriver->onFrame = [&](int64_t f) {
        if (f < 25) open[f] = mFullmap->mIsActive;
    };
    pf::App::runFrames(25);
    EXPECT_FALSE(open[4]);
    // Covers the ten held frames and the five after the release: neither holding nor letting go
    // may change the window.
    for (int f = 5; f < 20; ++f)
        EXPECT_TRUE(open[f]) << f;
    EXPECT_FALSE(open[20]);
    EXPECT_FALSE(open[24]);
}

// The inventory key opens the hub beside the inventory; a window set without the hub opens the equipment beside it
// instead, and the key again closes both.
TEST_F(InputTest, TheInventoryKeyFallsBackToTheEquipmentWithoutAHub) {
    cPlayerWindowCollection* set = cPlayer::mMainPlayer->mPlayerWindow;
    ASSERT_NE(set, nullptr);
    // The fallback under test applies to a set without a hub, so a hub here would make the rest
    // meaningless.
    ASSERT_EQ(set->mWindow_PlayerMenu, nullptr);
    set->mWindow_Equipment = cWindow_Equipment::createInScene(false, set->object());
    set->mWindow_Inventory_Player = cWindow_Inventory_Player::createInScene(false, set->object());
    // The set lists its menu windows when it initialises: again, now that it has these two.
    set->mHasFullyInit = false;
    // Must come after both windows are assigned and the flag is cleared, since this pass is what
    // puts them on the set's list.
    set->fullyInit_();
    // The release at 6 is needed for the press at 10 to count as a new one. The samples at 8 and
    // 14 each lie after one press has had its effect.
    script("5 key down C\n"
           "6 key up C\n"
           "10 key down C\n"
           "11 key up C\n");
    // Each flag starts at the opposite of what is expected, so a sample that was not taken fails
    // the test.
    bool openAt8 = false, inventoryAt8 = false, openAt14 = true;
    mDriver->onFrame = [&](int64_t f) {
        if (f == 8) {
            openAt8 = set->mWindow_Equipment->mIsActive;
            inventoryAt8 = set->mWindow_Inventory_Player->mIsActive;
        }
        if (f == 14) openAt14 = set->mWindow_Equipment->mIsActive;
    };
    pf::App::runFrames(15);
    EXPECT_TRUE(openAt8);
    EXPECT_TRUE(inventoryAt8);
    EXPECT_FALSE(openAt14);
}

// A roll shows as the leap it starts: an automatic leap along the movement direction.
class RollTest : public InputTest, public ::testing::WithParamInterface<std::pair<int, bool>> {
protected:
    // The base fixture is built first, so mHero already exists when its address is passed. It is
    // also destroyed last, so the hero would outlive this data and must not keep pointing at it.
    cPlayerData mHeroData{&mHero};
    void SetUp() override {
        InputTest::SetUp();
        mHero.mPlayerData = &mHeroData;
    }
    // The leap is removed and the data unhooked before the base fixture tears down. The dialogue
    // state is static and would otherwise carry over into the next test.
    void TearDown() override {
        mHero.automove_Delete();
        mHero.mPlayerData = nullptr;
        cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
        InputTest::TearDown();
    }
    // The extension may be null when nothing moves the hero, so it is tested first; the type check
    // keeps other automatic moves from counting as a roll.
    bool leaping() const {
        return mHero.mExtension_Automove && mHero.mExtension_Automove->mType == cEntityExtension_Automove::TYPE_LEAP;
    }
};

// The roll fires on a release within 0.32 s of the press (frames of 10 ms here).
TEST_P(RollTest, ReleaseWithinTheSprintDelayRolls) {
    const auto [heldFrames, rolls] = GetParam();
    pf::Input::setAxisOverride("Horizontal", 1.0f);
    // The press is at frame 2 and the release at 3 + heldFrames. With 31 that is frame 34, so the
    // key stays down for the 31 frames 3 to 33 after the press, or 0.31 s.
    script(fmt::format("2 key down Space\n{} key up Space\n", 3 + heldFrames));
    bool sawLeap = false;
    pf::Vec2 direction;
    mDriver->onFrame = [&](int64_t) {
        // Records the first leaping frame alone, so the direction is the one the roll started
        // with.
        if (leaping() && !sawLeap) {
            sawLeap = true;
            direction = mHero.mExtension_Automove->mTargetPositionOrDirection;
        }
    };
    // A fixed step of 0.01 s turns frame counts into exact times. For 31 held frames this runs
    // frames 0 to 36, leaving two after the release for the leap to show.
    for (int i = 0; i < heldFrames + 6; ++i)
        pf::App::runFrame(0.01f);
    EXPECT_EQ(sawLeap, rolls);
    if (rolls) {
        EXPECT_EQ(direction, pf::Vec2(1, 0));
    }
}

// The two rows stand on either side of the 0.32 s limit: 0.31 s still rolls, 0.33 s does not.
INSTANTIATE_TEST_SUITE_P(HeldFrames, RollTest, ::testing::Values(std::pair{31, true}, std::pair{33, false}));

// A plain test on the parameterised fixture has no parameter, so GetParam must not be called in
// this body.
TEST_F(RollTest, StandingStillOrADialogueRunningNeverRolls) {
    // One frame between press and release is well within the limit, so the missing direction is
    // what stops this roll.
    script("2 key down Space\n3 key up Space\n");
    pf::App::runFrames(6);
    EXPECT_FALSE(leaping()) << "no movement, no roll direction";
    EXPECT_FALSE(mHero.roll_Player_RequestRoll({0, 0}));
    // The direction is valid from here on. The same request is refused while the dialogue runs and
    // accepted once the state is inactive, so the dialogue alone made the difference.
    cDialogueManager::mCurrentState = cDialogueManager::STATE_PROCESSING_CURRENT;
    EXPECT_FALSE(mHero.roll_Player_CanRoll());
    EXPECT_FALSE(mHero.roll_Player_RequestRoll({1, 0}));
    EXPECT_FALSE(leaping());
    cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
    EXPECT_TRUE(mHero.roll_Player_RequestRoll({1, 0}));
    EXPECT_TRUE(leaping());
}

TEST_F(InputTest, KeyboardGivesMovementAndMouseGivesCombat) {
    pf::Input::setAxisOverride("Horizontal", 1.0f);
    pf::Input::setAxisOverride("Vertical", 1.0f);
    pf::App::runFrames(2);
    // The keyboard vector is not brought to unit length: a diagonal has length of about 1.41.
    EXPECT_EQ(main()->mMovementVector, pf::Vec2(1, 1)) << "a keyboard diagonal is (1, 1)";
    // The mouse attacks only while a press that began with combat live is held.
    mHero.mPosition = {3, -2};
    script("3 mouse move 900 360\n4 mouse down left\n8 mouse up left\n");
    std::vector<bool> attacking(12);
    mDriver->onFrame = [&](int64_t f) {
        if (f < 12) attacking[f] = main()->mCombatPressed;
    };
    // Two frames have already run, so these ten are frames 2 to 11, which is why the record has 12
    // slots.
    pf::App::runFrames(10);
    EXPECT_FALSE(attacking[3]);
    EXPECT_TRUE(attacking[4]);
    EXPECT_TRUE(attacking[7]) << "holding the button keeps attacking";
    // The release counts in its own frame: attacking spans frames 4 to 7 and is already off in 8.
    EXPECT_FALSE(attacking[8]);
}

TEST_F(InputTest, JoypadSticksGiveMovementAndCombat) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    // A stick too weak to attack still reports its raw combat vector, while an attacking one
    // reports unit length, so the wanted vector depends on wantAttack.
    struct Case {
        float moveX, combatX, combatY;
        bool invert;
        float wantMoveX;
        bool wantAttack;
        pf::Vec2 wantCombat;
    };
    const std::vector<Case> cases = {
        {0.9f, 0.65f, 0.0f, false, 1.0f, false, {0.65f, 0}}, // 0.9 x 1.2 clamps; 0.65 is not an attack
        {0.5f, 0.66f, 0.0f, false, 0.6f, true, {1, 0}},      // 0.66 attacks at unit length
        {0.0f, 0.0f, 0.8f, true, 0.0f, true, {0, -1}},       // invert aim: up attacks downward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combatX);
        cGameSettings::COMBAT_INVERTAIM = c.invert;
        // All three axes are set in every row, so no override from the row before survives. The
        // third row's zero combatX, for instance, replaces 0.66.
        pf::Input::setAxisOverride("Joypad_0_MoveX", c.moveX);
        pf::Input::setAxisOverride("Joypad_0_CombatX", c.combatX);
        pf::Input::setAxisOverride("Joypad_0_CombatY", c.combatY);
        pf::App::runFrames(1);
        EXPECT_EQ(main()->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
        // Compared with a tolerance because the scaling is done in floats: 0.5 x 1.2 need not be
        // exactly 0.6.
        EXPECT_NEAR(main()->mMovementVector.x, c.wantMoveX, 1e-5);
        EXPECT_EQ(main()->mCombatPressed, c.wantAttack);
        EXPECT_NEAR(main()->mCombatVector.x, c.wantCombat.x, 1e-5);
        EXPECT_NEAR(main()->mCombatVector.y, c.wantCombat.y, 1e-5);
    }
}

// A held trigger raises its bank's flag only while the seat's gate lets the hotbar grow; without a pad both rest.
TEST_F(InputTest, TheBankFlagsFollowTheHeldTriggersWhileTheGateIsOpen) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    // Borrowed pointer: the seat keeps owning the wrapper.
    cJoypadWrapper* pad = main()->mJoypadWrapper.get();
    struct Case {
        float l2, r2;
        bool paused;
        bool wantL2, wantR2;
    };
    // Each trigger alone, both together, one held under pause, and none. The fourth row repeats
    // the first with the pause on, so the gate is what keeps its flag down.
    for (const Case& c : {Case{1, 0, false, true, false}, Case{0, 1, false, false, true}, Case{1, 1, false, true, true},
                          Case{1, 0, true, false, false}, Case{0, 0, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.l2 << c.r2 << c.paused);
        cGameTimer::mIsPausedOverall = c.paused;
        pf::Input::setAxisOverride("Joypad_0_L2", c.l2);
        pf::Input::setAxisOverride("Joypad_0_R2", c.r2);
        pf::App::runFrames(2);
        EXPECT_EQ(pad->mHotbar_IsHoldingBindButton_L2, c.wantL2);
        EXPECT_EQ(pad->mHotbar_IsHoldingBindButton_R2, c.wantR2);
        EXPECT_EQ(pad->isHoldingHotbarL1ORR1(), c.wantL2 || c.wantR2);
    }
    // The flag is raised first with the gate open; otherwise finding it down after the pad is
    // taken away would prove nothing.
    cGameTimer::mIsPausedOverall = false;
    pf::Input::setAxisOverride("Joypad_0_L2", 1);
    pf::App::runFrames(2);
    ASSERT_TRUE(pad->mHotbar_IsHoldingBindButton_L2);
    cJoypadDevice* device = pad->mJoypadDevice;
    pad->mJoypadDevice = nullptr;
    // Called directly instead of through a frame, so the missing device is the one thing that
    // changed since the flag was up.
    pad->updateButtons();
    EXPECT_FALSE(pad->mHotbar_IsHoldingBindButton_L2) << "no pad, no bank";
    // Hands the pad back so that the wrapper matches the seat's binding again before teardown.
    pad->mJoypadDevice = device;
    pf::Input::setAxisOverride("Joypad_0_L2", 0);
}

TEST_F(InputTest, RidingKeepsTheCombatVectorButNeverAttacks) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    testsupport::setRiding(mHero, true);
    // Full deflection is well above the 0.66 that attacks on foot, so riding is what holds the
    // attack back.
    pf::Input::setAxisOverride("Joypad_0_CombatX", 1.0f);
    pf::App::runFrames(1);
    EXPECT_FALSE(main()->mCombatPressed);
    EXPECT_GT(main()->mCombatVector.length(), 0.0f);
}

// The gates each frame, and what they stop.
TEST_F(InputTest, GatesFollowTheGameState) {
    // Stays pushed through the whole test, so a zero movement vector later means the gate cleared
    // it, not that the input ended.
    pf::Input::setAxisOverride("Horizontal", 1.0f);
    pf::App::runFrames(1);
    // The baseline with nothing in the way. Each block below changes one condition, runs a frame
    // to recompute the gates and, except for the last, undoes the change before the next.
    EXPECT_TRUE(main()->mControl_CanDoMovementAndCombat);
    EXPECT_TRUE(main()->mControl_CanOpenOptions);
    EXPECT_TRUE(main()->mControl_CanQuickSave);
    EXPECT_TRUE(main()->mControl_CanDoHotbarInput);
    EXPECT_TRUE(main()->mControl_Joypad_CanExpandHotbars);
    EXPECT_FALSE(main()->mControl_CanDoDialogueInput);

    cGameTimer::mIsPausedOverall = true;
    pf::App::runFrames(1);
    EXPECT_TRUE(main()->mControl_IsPausedOverall);
    EXPECT_FALSE(main()->mControl_CanDoMovementAndCombat);
    EXPECT_FALSE(main()->mControl_Joypad_CanExpandHotbars);
    EXPECT_EQ(main()->mMovementVector, pf::Vec2()) << "a frame that forbids movement clears it";
    cGameTimer::mIsPausedOverall = false;

    cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen = true;
    pf::App::runFrames(1);
    EXPECT_FALSE(main()->mControl_CanOpenOptions);
    EXPECT_FALSE(main()->mControl_CanQuickSave);
    EXPECT_FALSE(main()->mControl_CanDoMovementAndCombat);
    cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen = false;

    mHero.mIsDead = true;
    pf::App::runFrames(1);
    EXPECT_TRUE(main()->mControl_IsEntityDead);
    EXPECT_FALSE(main()->mControl_Joypad_CanExpandHotbars);
    mHero.mIsDead = false;

    // A local object lent to the hero, so the pointer must be cleared before the test ends.
    cEntityExtension_Mount mount;
    mount.mState = cEntityExtension_Mount::STATE_ENTERING;
    mHero.mExtension_Mount = &mount;
    pf::App::runFrames(1);
    EXPECT_TRUE(main()->mControl_IsEnteringExitingMount);
    EXPECT_FALSE(main()->mControl_CanDoHotbarInput);
    EXPECT_FALSE(main()->mControl_CanOpenOptions);
    mHero.mExtension_Mount = nullptr;

    // With no entity to control, the frame must still run and close the gates that need one.
    cPlayer::mMainPlayer->setCurrentlyControllingEntity(nullptr, false);
    pf::App::runFrames(1);
    EXPECT_FALSE(main()->mControl_CanQuickSave);
    EXPECT_FALSE(main()->mControl_CanDoHotbarInput);
}

TEST_F(InputTest, LeavingForTheMainMenuResetsEverything) {
    // The key is not released, so the reset has to drop the held flag while the key itself is
    // still down.
    pf::Input::setKeyState('e', true);
    pf::App::runFrames(1);
    cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU] = true;
    pf::App::runFrames(1);
    EXPECT_FALSE(main()->mButtonKB_Interact->mIsHeldDown);
    EXPECT_EQ(main()->mMovementVector, pf::Vec2());
}

TEST_F(InputTest, InteractionAndCastingGatesDifferOnAttackAndMount) {
    cInputManager* im = main();
    // An attack blocks interaction but not casting; this is where the two gates differ.
    mHero.mAI_IsAttacking = true;
    EXPECT_FALSE(im->interaction_CanProcessInteraction());
    EXPECT_TRUE(im->interaction_CanCastAbility());
    mHero.mAI_IsAttacking = false;
    cEntityExtension_Mount mount;
    mHero.mExtension_Mount = &mount;
    // Mount states 0 and 3 let both through, and state 1 stops both.
    for (auto [state, allowed] : std::vector<std::pair<int, bool>>{{0, true}, {3, true}, {1, false}}) {
        mount.mState = state;
        EXPECT_EQ(im->interaction_CanProcessInteraction(), allowed) << state;
        EXPECT_EQ(im->interaction_CanCastAbility(), allowed) << state;
    }
    // Both questions are refused in state 1, yet the message appears once.
    EXPECT_EQ(countLog("Cant cast ability! Mount state= 1"), 1);
    mHero.mExtension_Mount = nullptr;
}

TEST_F(InputTest, SecondSeatNeverReadsTheKeyboard) {
    // The second seat has to be active, or its quiet buttons would say nothing about who reads the
    // keyboard.
    cPlayer::getPlayer2()->setPlayerActive(true);
    script("2 key down E\n2 mouse down left\n");
    pf::App::runFrames(4);
    // Shows that the key did arrive, which gives the negative checks on the second seat their
    // meaning.
    EXPECT_TRUE(main()->mButtonKB_Interact->mIsHeldDown);
    EXPECT_FALSE(second()->mButtonKB_Interact->mIsHeldDown);
    EXPECT_FALSE(second()->mButton_MouseButtonLeft.mIsHeldDown);
    EXPECT_FALSE(second()->mHasKeyboardAndMouse);
}

TEST_F(InputTest, DefaultInputTypeWithoutAPlayer) {
    cPlayer::staticContainer_Clear();
    EXPECT_EQ(cInputManager::getDefaultInputType(nullptr), cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
    cUtil::setPlatformType(cUtil::Platform::Android);
    EXPECT_EQ(cInputManager::getDefaultInputType(nullptr), cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH);
}

TEST_F(InputTest, SeatWithoutAPadAnswersNoJoypadRolesAndNoIcons) {
    cInputManager* im = main();
    // Forces the joypad method without a pad, so the joypad questions have no device to ask and
    // must answer false or null.
    im->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true);
    EXPECT_FALSE(im->buttonWrapper_OnScreenKeyboard_Confirm(true));
    EXPECT_FALSE(im->buttonWrapper_OnScreenKeyboard_Space(true));
    EXPECT_EQ(im->buttonWrapper_GetSprite_Interact(), nullptr);
    EXPECT_EQ(im->buttonWrapper_GetSprite_GUI_Cancel(), nullptr);
}

// A bound pad shows the platform object's button pictures as its key icons.
TEST_F(InputTest, ABoundPadShowsThePlatformsButtonIcons) {
    // Two different sprites, so a swapped pair of icons would show.
    pf::Sprite* cross = cUtil::sprite_WhiteUnit();
    pf::Sprite* select = cUtil::sprite_WhiteUnitLeftPivot();
    cPlatform::mSprite_Button_Cross = cross;
    cPlatform::mSprite_Button_Select = select;
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    main()->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true);
    EXPECT_EQ(main()->buttonWrapper_GetSprite_Interact(), cross);
    EXPECT_EQ(main()->buttonWrapper_GetSprite_Map(), select);
    // The pictures are statics and would outlast this test.
    cPlatform::mSprite_Button_Cross = nullptr;
    cPlatform::mSprite_Button_Select = nullptr;
}
