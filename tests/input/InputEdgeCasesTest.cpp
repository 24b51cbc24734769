#include <fmt/format.h>

#include "InputTestFixture.h"
#include "entities/cEntityExtension_Automove.h"
#include "input/cInputManagerButton.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner_Console.h"
#include "input/cWindow_GamepadRemap.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Sprite.h"
#include "saves/cPlatform.h"
#include "story/cDialogueManager.h"

// The corners of the seat's input: what the buttons, the wrappers, the pads and the assigner answer at the
// edges of their rules, through the real frame loop where a frame decides it.

// A menu direction of a seat's stick keeps its last flags while the seat's joypad cursor is hidden, even with the
// stick pushed, and reads the stick again once the cursor shows.
TEST_F(InputTest, ASeatsMenuDirectionWaitsForItsJoypadCursor) {
    cInputManagerButton b(0, main(), "TestMenuAxis", nullptr,
                          cInputManagerButton::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    main()->mJoypadWrapper->mGUINav_Active = false;
    pf::Input::setAxisOverride("TestMenuAxis", 0.9f);
    b.update(true);
    EXPECT_FALSE(b.mIsHeldDown) << "the pushed stick is not read";
    b.mIsHeldDown = true;
    b.mIsFreshPress = true;
    pf::Input::setAxisOverride("TestMenuAxis", 0.0f);
    b.update(true);
    EXPECT_TRUE(b.mIsHeldDown);
    EXPECT_TRUE(b.mIsFreshPress) << "the flags stay as they were";
    main()->mJoypadWrapper->mGUINav_Active = true;
    b.update(true);
    EXPECT_FALSE(b.mIsHeldDown);
    EXPECT_TRUE(b.mIsFreshRelease);
    main()->mJoypadWrapper->mGUINav_Active = false;
    pf::Input::clearAxisOverride("TestMenuAxis");
}

// A reset leaves the aim preview, the map scroll, the method and the gates for the next frame to recompute, and
// leaves the pad's buttons alone unless asked.
TEST_F(InputTest, AResetWithoutThePadKeepsThePadsButtons) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    cJoypadDevice* jp = bindPadToMain(0);
    script("3 pad 0 button down a\n3 key down E\n");
    pf::App::runFrames(4);
    ASSERT_TRUE(jp->mButton_Cross->mIsHeldDown);
    ASSERT_TRUE(main()->mButtonKB_Interact->mIsHeldDown);
    main()->mCombatVector_Preview = {0.5f, 0.5f};
    main()->mMovementVector_GUI = {0.3f, 0.3f};
    const int method = main()->mMostRecentlyUsedInputMethod;
    const bool gate = main()->mControl_CanDoMovementAndCombat;
    main()->reset_Everything(false, false);
    EXPECT_FALSE(main()->mButtonKB_Interact->mIsHeldDown);
    EXPECT_TRUE(main()->mButtonKB_Interact->mHasBeenFlaggedDownSinceFreshPress_MANUALCALC);
    EXPECT_TRUE(jp->mButton_Cross->mIsHeldDown);
    EXPECT_EQ(main()->mCombatVector_Preview, pf::Vec2(0.5f, 0.5f));
    EXPECT_EQ(main()->mMovementVector_GUI, pf::Vec2(0.3f, 0.3f));
    EXPECT_EQ(main()->mMostRecentlyUsedInputMethod, method);
    EXPECT_EQ(main()->mControl_CanDoMovementAndCombat, gate);
    main()->reset_Everything(true, false);
    EXPECT_FALSE(jp->mButton_Cross->mIsHeldDown);
}

// In the main menu any press counts for the save-slot screen except the pad's back button.
TEST_F(InputTest, AnyKeyButBackInTheMainMenu) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    setAppState(false, true, false);
    script("3 pad 0 button down b\n4 pad 0 button up b\n6 pad 0 button down a\n");
    std::vector<int> any(8, -1), exceptBack(8, -1);
    mDriver->onFrame = [&](int64_t f) {
        if (f >= 8) return;
        any[f] = main()->mAnyKeyPressed;
        exceptBack[f] = main()->anyKeyPressed_ExceptBack();
    };
    pf::App::runFrames(8);
    EXPECT_EQ(any[3], 1);
    EXPECT_EQ(exceptBack[3], 0);
    EXPECT_EQ(any[5], 0);
    EXPECT_EQ(exceptBack[6], 1);
}

// A walk or a leap of the hero stops interactions, and only the walk also stops casting; with no hero both go.
TEST_F(InputTest, AnAutomaticMoveStopsInteractingAndAllButTheLeapStopCasting) {
    cEntityExtension_Automove move;
    mHero.mExtension_Automove = &move;
    for (auto [type, canCast] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}}) {
        move.mType = type;
        EXPECT_FALSE(main()->interaction_CanProcessInteraction()) << type;
        EXPECT_EQ(main()->interaction_CanCastAbility(), canCast) << type;
    }
    mHero.mExtension_Automove = nullptr;
    EXPECT_TRUE(main()->canDoPassiveInteraceGameButtonClick());
    mHero.mIsDead = true;
    EXPECT_FALSE(main()->canDoPassiveInteraceGameButtonClick()) << "a dead hero clicks no HUD button";
    mHero.mIsDead = false;
    cPlayer::mMainPlayer->setCurrentlyControllingEntity(nullptr, false);
    EXPECT_FALSE(main()->canDoPassiveInteraceGameButtonClick());
    EXPECT_TRUE(main()->interaction_CanProcessInteraction());
    EXPECT_TRUE(main()->interaction_CanCastAbility());
}

// The held movement keys move the hero only once the player's own key binding is loaded; before, the engine's
// axes do, whatever the bindings say. Left wins over Right and Down over Up.
TEST_F(InputTest, MovementKeysNeedALoadedBinding) {
    cWindow_KeyboardRemap::mButtonKB_Right.mResolvedKeycode = 'l';
    struct Case {
        bool loaded;
        std::vector<int> held;
        pf::Vec2 want;
    };
    const std::vector<Case> cases = {
        {false, {'l'}, {0, 0}},
        {true, {'l'}, {1, 0}},
        {true, {'w', 'l'}, {1, 1}},
        {true, {'w', 'l', 'a', 's'}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("loaded={} keys={}", c.loaded, c.held.size()));
        cWindow_KeyboardRemap::mHasLoadedAUserSetting = c.loaded;
        for (int k : c.held)
            pf::Input::setKeyState(k, true);
        pf::App::runFrames(1);
        EXPECT_EQ(main()->mMovementVector, c.want);
        for (int k : c.held)
            pf::Input::setKeyState(k, false);
        pf::App::runFrames(1);
    }
    cWindow_KeyboardRemap::mHasLoadedAUserSetting = false;
    cWindow_KeyboardRemap::preset_AsDefaultPC();
}

// While the keyboard wizard runs, the second seat's flow does nothing: its pad is not even read.
TEST_F(InputTest, TheKeyboardWizardFreezesTheSecondSeat) {
    cPlayer::getPlayer2()->setPlayerActive(true);
    pf::Input::connectPad(1, "Pad");
    pf::App::runFrames(1);
    cJoypadDevice* jp = cJoypadDeviceAssigner::get(1);
    cJoypadDeviceAssigner::setJoypad_BeingUsed(jp, cPlayer::getPlayer2());
    cWindow_KeyboardRemap::request(cPlayer::mMainPlayer);
    script("3 pad 1 button down a\n");
    pf::App::runFrames(5);
    EXPECT_FALSE(jp->mButton_Cross->mIsHeldDown);
    cWindow_KeyboardRemap::mWizard.processClose();
    pf::App::runFrames(1);
    EXPECT_TRUE(jp->mButton_Cross->mIsHeldDown);
}

// The map key closes the full map in its normal and fishing contexts, not while choosing a fast travel target or
// showing a quest marker.
TEST_F(InputTest, TheMapKeyClosesOnlyTheNormalAndFishingMaps) {
    std::string lines;
    for (int i = 0; i < 4; ++i)
        lines += fmt::format("{} key down M\n{} key up M\n", 10 + 10 * i, 11 + 10 * i);
    script(lines);
    std::vector<int> openAfterM(4, -1);
    mDriver->onFrame = [&](int64_t f) {
        // Context i opens at frame 5 + 10 i, M comes at 10 + 10 i and the map is looked at two frames later.
        if (f % 10 == 5 && f < 45) {
            cWindow_Fullmap::setActive_Context_Normal(cPlayer::mMainPlayer);
            mFullmap->mContext_Requested = int(f / 10);
        }
        if (f % 10 == 2 && f > 10) {
            openAfterM[f / 10 - 1] = mFullmap->mIsActive;
            mFullmap->setActive(false, true);
        }
    };
    pf::App::runFrames(50);
    EXPECT_EQ(openAfterM, (std::vector<int>{0, 1, 0, 1}));
}

// While the full map is open a pad scrolls it with its right stick, clamped; a closed map scrolls nothing.
TEST_F(InputTest, ThePadScrollsTheFullMapWithItsRightStick) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    cWindow_Fullmap::setActive_Context_Normal(cPlayer::mMainPlayer);
    pf::Input::setAxisOverride("Joypad_0_MoveX", 0.9f);
    pf::Input::setAxisOverride("Joypad_0_CombatX", 0.5f);
    pf::Input::setAxisOverride("Joypad_0_CombatY", -2.0f);
    pf::App::runFrames(1);
    ASSERT_EQ(main()->mMostRecentlyUsedInputMethod, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
    EXPECT_NEAR(main()->mMovementVector_GUI.x, 0.5f, 1e-5);
    EXPECT_NEAR(main()->mMovementVector_GUI.y, -1.0f, 1e-5);
    mFullmap->setActive(false, true);
    pf::App::runFrames(1);
    EXPECT_EQ(main()->mMovementVector_GUI, pf::Vec2());
}

// Escape with the inventory open closes the seat's menus and opens no options in the same press.
TEST_F(InputTest, EscapeClosesTheInventoryWithoutPausing) {
    cPlayerWindowCollection* set = cPlayer::mMainPlayer->mPlayerWindow;
    set->mWindow_Equipment = cWindow_Equipment::createInScene(false, set->object());
    set->mWindow_Inventory_Player = cWindow_Inventory_Player::createInScene(false, set->object());
    set->mHasFullyInit = false;
    set->fullyInit_();
    script("5 key down C\n6 key up C\n10 key down Escape\n11 key up Escape\n");
    bool inventoryAt8 = false, inventoryAt13 = true, optionsAt13 = true;
    mDriver->onFrame = [&](int64_t f) {
        if (f == 8) inventoryAt8 = set->mWindow_Inventory_Player->mIsActive;
        if (f == 13) {
            inventoryAt13 = set->mWindow_Inventory_Player->mIsActive;
            optionsAt13 = mOptions->mIsActive;
        }
    };
    pf::App::runFrames(15);
    EXPECT_TRUE(inventoryAt8);
    EXPECT_FALSE(inventoryAt13);
    EXPECT_FALSE(optionsAt13);
}

// The one-device wrappers: the inventory-close pair consumes both keys, quick save is the key alone and consumed
// only when asked, the reel's forced swallow clears the mouse press without flagging it and flags the pad's Cross.
TEST_F(InputTest, OneDeviceWrappersAndTheReelsSwallow) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    cJoypadDevice* jp = bindPadToMain(0);
    cInputManager* im = main();
    im->mButtonKB_Inventory->mIsFreshPress = true;
    im->mButtonKB_Escape->mIsFreshPress = true;
    EXPECT_TRUE(im->buttonWrapper_IsFreshPress_InventoryClose_KeybOnly(true));
    EXPECT_FALSE(im->mButtonKB_Escape->mIsFreshPress);
    im->mButtonKB_QuickSave->mIsFreshPress = true;
    EXPECT_TRUE(im->buttonWrapper_IsFreshPress_QuickSave(false));
    EXPECT_TRUE(im->buttonWrapper_IsFreshPress_QuickSave(true));
    EXPECT_FALSE(im->mButtonKB_QuickSave->mIsFreshPress);
    im->mButton_MouseButtonLeft.mIsFreshPress = true;
    jp->mButton_Cross->mIsFreshPress = true;
    EXPECT_TRUE(im->buttonWrapper_IsFreshPress_FishingReel());
    EXPECT_TRUE(im->mButton_MouseButtonLeft.mIsFreshPress) << "asking never consumes";
    im->buttonWrapper_ForceFlagDown_FishingReel();
    EXPECT_FALSE(im->mButton_MouseButtonLeft.mIsFreshPress);
    EXPECT_FALSE(im->mButton_MouseButtonLeft.mHasBeenFlaggedDownSinceFreshPress_MANUALCALC);
    EXPECT_TRUE(jp->mButton_Cross->mHasBeenFlaggedDownSinceFreshPress_MANUALCALC);
}

// Every hint icon by the input method: the role's pad button with a pad, its key or mouse button with the mouse
// and keyboard, none by touch or before any method.
TEST_F(InputTest, EachHintShowsItsRolesIcon) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    cJoypadDevice* jp = bindPadToMain(0);
    cInputManager* im = main();
    std::vector<std::unique_ptr<pf::Sprite>> pictures;
    cInputManagerButton* withIcons[] = {jp->mButton_Cross,
                                        jp->mButton_Circle,
                                        jp->mButton_Square,
                                        jp->mButton_Triangle,
                                        jp->mButton_Start,
                                        jp->mButton_Select,
                                        &im->mButton_MouseButtonLeft,
                                        &im->mButton_MouseButtonRight,
                                        im->mButtonKB_Map,
                                        im->mButtonKB_ToggleCharacter,
                                        im->mButtonKB_Interact,
                                        im->mButtonKB_Inventory,
                                        im->mButtonKB_InteractionToggle,
                                        im->mButtonKB_Interact_Alternative};
    for (cInputManagerButton* b : withIcons) {
        pictures.push_back(std::make_unique<pf::Sprite>());
        b->mKeySprite = pictures.back().get();
    }
    using C = cInputManager;
    struct Row {
        const char* name;
        pf::Sprite* (C::*getter)();
        cInputManagerButton* pad;
        cInputManagerButton* key;
    };
    const Row rows[] = {
        {"reel", &C::buttonWrapper_GetSprite_FishingReel, jp->mButton_Cross, &im->mButton_MouseButtonLeft},
        {"map", &C::buttonWrapper_GetSprite_Map, jp->mButton_Select, im->mButtonKB_Map},
        {"toggle character", &C::buttonWrapper_GetSprite_ToggleCharacter, jp->mButton_Triangle,
         im->mButtonKB_ToggleCharacter},
        {"submit", &C::buttonWrapper_GetSprite_GUI_Submit, jp->mButton_Cross, &im->mButton_MouseButtonRight},
        {"cancel", &C::buttonWrapper_GetSprite_GUI_Cancel, jp->mButton_Circle, nullptr},
        {"move", &C::buttonWrapper_GetSprite_GUI_Move, jp->mButton_Square, &im->mButton_MouseButtonLeft},
        {"interact", &C::buttonWrapper_GetSprite_Interact, jp->mButton_Cross, im->mButtonKB_Interact},
        {"inventory", &C::buttonWrapper_GetSprite_Inventory, jp->mButton_Circle, im->mButtonKB_Inventory},
        {"interaction toggle", &C::buttonWrapper_GetSprite_InteractionToggle, jp->mButton_Square,
         im->mButtonKB_InteractionToggle},
        {"take all", &C::buttonWrapper_GetSprite_TakeAll, jp->mButton_Triangle, nullptr},
        {"alternative", &C::buttonWrapper_GetSprite_Interact_Alternative, jp->mButton_Triangle,
         im->mButtonKB_Interact_Alternative},
        {"backspace", &C::buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace, jp->mButton_Circle, nullptr},
        {"confirm", &C::buttonWrapper_GetSprite_OnScreenKeyboard_Confirm, jp->mButton_Start, nullptr},
        {"space", &C::buttonWrapper_GetSprite_OnScreenKeyboard_Space, jp->mButton_Triangle, nullptr},
        {"case", &C::buttonWrapper_GetSprite_OnScreenKeyboard_Case, jp->mButton_Select, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        im->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, true);
        EXPECT_EQ((im->*r.getter)(), r.pad->mKeySprite);
        im->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB, true);
        EXPECT_EQ((im->*r.getter)(), r.key ? r.key->mKeySprite : nullptr);
        for (int method :
             {cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH, cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_NONEYET}) {
            im->setMostRecentlyUsedInputMethod(method, true);
            EXPECT_EQ((im->*r.getter)(), nullptr) << method;
        }
    }
    for (cInputManagerButton* b : withIcons)
        b->mKeySprite = nullptr;
}

// On iOS every slot reads the same named inputs; the stick directions keep the slot's own stick; a stick named
// "NULL" (a skipped stick of the remapping) reads no movement.
TEST_F(InputTest, IOSPadsShareTheirInputsAndANullStickReadsNothing) {
    cUtil::setPlatformType(cUtil::Platform::IPhonePlayer);
    cJoypadDevice a(0), b(2);
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    for (cJoypadDevice* d : {&a, &b}) {
        EXPECT_EQ(d->mAxisName_MovementX, "Joypad_ios_MoveX");
        EXPECT_EQ(d->mAxisName_CombatY, "Joypad_ios_CombatY");
        EXPECT_EQ(d->mButton_Cross->mInputName, "Joypad_ios_Cross");
        EXPECT_EQ(d->mButton_Cross->mUpdateType, cInputManagerButton::UPDATETYPE_NORMAL);
        EXPECT_EQ(d->mButton_L2_->mInputName, "Joypad_ios_L2");
        EXPECT_EQ(d->mButton_DPad_U->mInputName, "Joypad_ios_DPad_U");
        EXPECT_EQ(d->mButton_R3->mInputName, "Joypad_ios_R3");
    }
    EXPECT_EQ(b.mButton_Analog_GUINAV_U->mInputName, "Joypad_2_MoveY");
    EXPECT_EQ(b.mButton_Analog_GUINAV_U->mUpdateType,
              cInputManagerButton::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    b.mAxisName_MovementX = "NULL";
    pf::Input::setAxisOverride("NULL", 1.0f);
    EXPECT_EQ(b.readAxis_MovementX(), 0.0f);
    pf::Input::clearAxisOverride("NULL");
}

// Releasing a pad keeps its window column unless asked; with joypads switched off a bound pad reads nothing.
TEST_F(InputTest, ReleasingKeepsTheColumnAndDisabledPadsReadNothing) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    cJoypadDevice* jp = bindPadToMain(0);
    EXPECT_EQ(jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer, 0);
    jp->set_BeingUsed(nullptr, true, false);
    EXPECT_EQ(jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer, 0);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    EXPECT_FALSE(main()->mJoypadWrapper->mIsUsingJoypad);
    bindPadToMain(0);
    cGameSettings::INPUT_JOYPAD_ENABLED = false;
    script("3 pad 0 button down a\n");
    pf::App::runFrames(4);
    EXPECT_FALSE(jp->mButton_Cross->mIsHeldDown);
    cGameSettings::INPUT_JOYPAD_ENABLED = true;
    pf::App::runFrames(1);
    EXPECT_TRUE(jp->mButton_Cross->mIsHeldDown);
}

// The detected-pad iterator, the developer's list of pad names, and who may join when.
TEST_F(InputTest, TheAssignersIteratorNamesAndJoinPermission) {
    int it = -1;
    EXPECT_EQ(cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it), nullptr);
    EXPECT_EQ(it, -1);
    it = 0;
    EXPECT_EQ(cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it), nullptr);
    EXPECT_EQ(it, 9);
    pf::Input::connectPad(2, "P2");
    pf::App::runFrames(1);
    EXPECT_EQ(countLog("Joypad #2 has been set Active! Name=P2"), 1);
    it = 0;
    EXPECT_EQ(cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(it), cJoypadDeviceAssigner::get(2));
    EXPECT_EQ(it, 3);

    cJoypadDeviceAssigner::util_LogJoypadNames();
    EXPECT_EQ(countLog(std::string(72, '%')), 1);
    EXPECT_EQ(countLog("Joystick name #0 = "), 1);
    EXPECT_EQ(countLog("Joystick name #2 = P2"), 1);
    cJoypadDeviceAssigner::mCurrentJoypadNames = std::vector<std::string>{};
    cJoypadDeviceAssigner::util_LogJoypadNames();
    EXPECT_EQ(countLog("No Joysticks (0 length)"), 1);
    cJoypadDeviceAssigner::mCurrentJoypadNames.reset();
    cJoypadDeviceAssigner::util_LogJoypadNames();
    EXPECT_EQ(countLog("No Joysticks (null)"), 1);

    EXPECT_TRUE(cJoypadDeviceAssigner::canJoinGameAppState());
    cDialogueManager::mCurrentState = cDialogueManager::STATE_WAITING;
    EXPECT_FALSE(cJoypadDeviceAssigner::canJoinGameAppState()) << "a dialogue keeps a lone player alone";
    cPlayer::m2PlayerModeActive = true;
    EXPECT_TRUE(cJoypadDeviceAssigner::canJoinGameAppState()) << "two players may always change pads";
    cPlayer::m2PlayerModeActive = false;
    cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
    setAppState(false, true, false);
    EXPECT_FALSE(cJoypadDeviceAssigner::canJoinGameAppState());
    setAppState(false, false, true);
}

// A console's controller joining the main seat binds at once; leaving releases it and is remembered for the layer.
TEST_F(InputTest, AConsolesControllerJoinsAndLeaves) {
    pf::Input::connectPad(1, "P");
    pf::App::runFrames(1);
    cJoypadDeviceAssigner_Console::joypad_HandleJoin(9, cPlayer::mMainPlayer);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    cJoypadDeviceAssigner_Console::joypad_HandleJoin(1, cPlayer::mMainPlayer);
    EXPECT_EQ(countLog("joypad_HandleJoin, is main player=true, can join=true"), 1);
    EXPECT_EQ(main()->boundJoypad(), cJoypadDeviceAssigner::get(1));
    cJoypadDeviceAssigner_Console::joypad_HandleLeave(1);
    EXPECT_EQ(cPlatform::mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex, 1);
    EXPECT_EQ(main()->boundJoypad(), nullptr);
    cPlatform::mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = -1;
}

// While the gamepad wizard is open a pad's unplugging is seen only once it closes.
TEST_F(InputTest, UnpluggingDuringTheGamepadWizardIsSeenAfterIt) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    cWindow_GamepadRemap::request(cPlayer::mMainPlayer, cPlayer::mMainPlayer);
    pf::Input::disconnectPad(0);
    pf::App::runFrames(2);
    EXPECT_TRUE(cJoypadDeviceAssigner::get(0)->mIsActive_HasBeenDetected);
    cWindow_GamepadRemap::mWizard.processClose();
    pf::App::runFrames(1);
    EXPECT_FALSE(cJoypadDeviceAssigner::get(0)->mIsActive_HasBeenDetected);
    cWindow_GamepadRemap::resetAllForTest();
}
