// The options window on a real GUI root: its switches and sliders, the interface scale and its label, the closing
// requests that write the settings file, the layout by platform and place, the exit and respawn prompts, and the
// joypad navigation table.
#include <gtest/gtest.h>

#include <string>

#include "../ui/GUIFixture.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TempFolder.h"
#include "rules/cActionManager.h"
#include "saves/cConfigManager.h"
#include "saves/cWindow_Options.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {

// Gives each test a GUI root, an empty data folder, both message windows and the in-game state. A
// test calls open() first, then sends clicks straight to the window's handler through click() or
// joypadClick(), and reads the static settings, the widgets or the settings file.
class OptionsWindow : public GUIFixture {
protected:
    // A fresh folder for each test, so a settings file found in it was written by that test.
    TempFolder mDir;
    // Null until open() creates the window; TearDown relies on that when a test never opened it.
    cWindow_Options* w = nullptr;
    cJoypadWrapper pad{nullptr};

    void SetUp() override {
        GUIFixture::SetUp();
        pf::Files::setDataDir(mDir.path);
        cConfigManager::resetAllForTest();
        cLanguage::init();
        cPlayer::staticContainer_Init();
        // Set before any test opens the window, because the first opening decides whether the game
        // buttons are shown, and the interface scale can be changed only in the game.
        cCore::mAppState_QuickBool_IsInGame = true;
        cWindow_Message::createInScene();
        cWindow_QuickMessage::createInScene();
    }
    void TearDown() override {
        if (w && w->mIsActive) w->setActive(false, true);
        cWindow_Message::resetAll();
        cCore::mAppState_QuickBool_IsInGame = false;
        // The layout test switches to Android. The platform is static, so it is put back for the
        // tests that follow.
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        cConfigManager::resetAllForTest();
        cPlayer::staticContainer_Clear();
        GUIFixture::TearDown();
        pf::Files::setDataDir("");
    }
    // Creates the window once and reuses it afterwards, so a second open() keeps the layout of the
    // first. Without an argument the main player is linked; the clicks below are sent in the
    // linked player's name.
    void open(cPlayer* p = nullptr) {
        if (!w) w = cWindow_Options::createInScene();
        ASSERT_NE(w, nullptr);
        w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p ? p : cPlayer::mMainPlayer);
        ASSERT_TRUE(w->mIsActive);
    }
    // A click info that carries only the player counts as a mouse click. The result is the
    // window's own answer, true when it took the click.
    bool click(cGUIButton* b) {
        cClickInfo c(w->mLinkedPlayer);
        return w->button_HandleClick(b, &c);
    }
    // The same click marked as coming from a joypad, which the volume sliders treat differently:
    // they step the value instead of starting a drag.
    bool joypadClick(cGUIButton* b) {
        cClickInfo c(w->mLinkedPlayer);
        c.setAsJoypad__(&pad, {0, 0}, true, false, false, false, false, false);
        return w->button_HandleClick(b, &c);
    }
    // Looks only at whether the file exists, not at what is in it. A test that checks several
    // closings must remove the file between them.
    bool settingsWritten() const { return pf::Files::exists(pf::Files::dataPath(cConfigManager::CONFIG_FILENAME)); }
    // A missing button counts as not shown, and imageOn treats a missing image as off in the same
    // way.
    static bool shown(const cGUIButton* b) { return b && b->isActive(); }
    static bool imageOn(const pf::Image* i) { return i && i->enabled(); }
};

} // namespace

TEST_F(OptionsWindow, EverySwitchFlipsItsSettingAndItsToggleImageFollows) {
    open();
    // Pointers to members let one loop drive all the switches. Camera shake, inverted aim,
    // vibration and battery saver appear twice, as a button and as its check box, and both must
    // change the same setting. Entries with a null image have no toggle image checked.
    struct Case {
        cGUIButton* cWindow_Options::*button;
        bool* setting;
        pf::Image* cWindow_Options::*image;
    } cases[] = {
        {&cWindow_Options::mButton_CameraShake, &cGameSettings::CAMERA_SHAKE_ENABLED,
         &cWindow_Options::mToggleImage_CameraShake},
        {&cWindow_Options::mCheckboxButton_CameraShake, &cGameSettings::CAMERA_SHAKE_ENABLED,
         &cWindow_Options::mToggleImage_CameraShake},
        {&cWindow_Options::mButton_Input_InverseCombat, &cGameSettings::COMBAT_INVERTAIM,
         &cWindow_Options::mToggleImage_Input_InverseCombat},
        {&cWindow_Options::mCheckboxButton_InverseAim, &cGameSettings::COMBAT_INVERTAIM,
         &cWindow_Options::mToggleImage_Input_InverseCombat},
        {&cWindow_Options::mButton_Input_Vibration, &cGameSettings::VIBRATION_ENABLED,
         &cWindow_Options::mToggleImage_Input_Vibration},
        {&cWindow_Options::mCheckboxButton_Vibration, &cGameSettings::VIBRATION_ENABLED,
         &cWindow_Options::mToggleImage_Input_Vibration},
        {&cWindow_Options::mButton_Mobile_FloatingSticks, &cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS, nullptr},
        {&cWindow_Options::mButton_Mobile_BatterySaver, &cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY, nullptr},
        {&cWindow_Options::mCheckboxButton_BatterySaver, &cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY, nullptr},
    };
    for (const Case& c : cases) {
        cGUIButton* b = w->*c.button;
        ASSERT_NE(b, nullptr);
        // Read, not assumed, because the settings need not share one default.
        const bool before = *c.setting;
        EXPECT_TRUE(click(b));
        EXPECT_NE(*c.setting, before);
        if (c.image) {
            EXPECT_EQ(imageOn(w->*c.image), *c.setting);
        }
        // The second click undoes the first, which checks the way back and also leaves the setting
        // as it was for the next entry, often the check box of the same setting.
        EXPECT_TRUE(click(b));
        EXPECT_EQ(*c.setting, before);
        if (c.image) {
            EXPECT_EQ(imageOn(w->*c.image), before);
        }
    }
    EXPECT_TRUE(w->mIsActive) << "switching keeps the window open";
    EXPECT_FALSE(settingsWritten()) << "switching changes only memory";
}

TEST_F(OptionsWindow, TheScaleStepsDownToSixtyAndBackToAHundredInTheGameOnly) {
    open();
    ASSERT_NE(w->mButton_GUI_SCale, nullptr);
    ASSERT_NE(w->mButton_GUI_SCale->mTMP, nullptr);
    EXPECT_EQ(w->mButton_GUI_SCale->mTMP->text(), "GUI Scale: 100%");
    // Nine clicks from 100%: eight steps of 5 down to 60, then the wrap to 100.
    const char* labels[] = {"95", "90", "85", "80", "75", "70", "65", "60", "100"};
    for (const char* l : labels) {
        EXPECT_TRUE(click(w->mButton_GUI_SCale));
        EXPECT_EQ(w->mButton_GUI_SCale->mTMP->text(), std::string("GUI Scale: ") + l + "%");
    }
    EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, 1.0f);

    // The window is closed and opened again after leaving the game, so the same scale button is
    // now pressed outside it.
    w->setActive(false, true);
    cCore::mAppState_QuickBool_IsInGame = false;
    open();
    EXPECT_TRUE(click(w->mButton_GUI_SCale));
    // The scale stood at 1.0 before the click, so a step that was wrongly taken would read 0.95
    // here.
    EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, 1.0f);
    ASSERT_NE(cWindow_QuickMessage::mSpecificClassInstance, nullptr);
    EXPECT_EQ(cWindow_QuickMessage::mSpecificClassInstance->mText, "This only works in game!");
    // The float 0.95f lies slightly below 0.95, so plain cutting off could end at 94; the label
    // has to say 95.
    EXPECT_EQ(cWindow_Options::scaleLabel(0.95f), "GUI Scale: 95%");
}

TEST_F(OptionsWindow, AJoypadStepsTheVolumeByAFifthAndWrapsAboveOne) {
    open();
    ASSERT_NE(w->mButton_Slider_Music, nullptr);
    ASSERT_NE(w->mButton_Slider_SFX, nullptr);
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    // From 0.85 the first step would reach 1.05 and wraps to 0. Reaching 1.0 itself does not wrap;
    // only the step beyond it returns to 0.
    const float steps[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f};
    for (float s : steps) {
        EXPECT_TRUE(joypadClick(w->mButton_Slider_Music));
        EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, s, 1e-4f);
    }
    cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.5f;
    EXPECT_TRUE(joypadClick(w->mButton_Slider_SFX));
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.7f, 1e-4f);
    ASSERT_NE(w->mText_Audio_SFX, nullptr);
    EXPECT_EQ(w->mText_Audio_SFX->text(), "70%");
    // A mouse press starts a drag instead and leaves the value alone.
    EXPECT_TRUE(click(w->mButton_Slider_SFX));
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.7f, 1e-4f);
    // The drag is held by the player's drag manager and not by the window, so that is where its
    // state and source slider are found.
    cDragAndDropManager* drag = w->mLinkedPlayer->mDragAndDropManager;
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->mIsActive);
    EXPECT_EQ(drag->mCurrentState, cDragAndDropManager::STATE_DRAGGINGFROM_SLIDER);
    EXPECT_EQ(drag->mSource_GUIButtonSlider, w->mButton_Slider_SFX);
    // Ends the drag, so that the window is not closed and reopened with a slider still held.
    drag->setActive(false);
    // Opening shows the current volumes.
    w->setActive(false, true);
    // Changed while the window is closed, so the 25% read below can only come from the refresh on
    // opening.
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.25f;
    open();
    ASSERT_NE(w->mText_Audio_Music, nullptr);
    EXPECT_EQ(w->mText_Audio_Music->text(), "25%");
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
}

TEST_F(OptionsWindow, TheJoypadCancelNeverClosesAndEveryOtherClosingRequestWritesTheSettings) {
    open();
    cClickInfo cancel(cPlayer::mMainPlayer);
    // The fourth flag makes this a cancel press; joypadClick sets the first one instead.
    cancel.setAsJoypad__(&pad, {0, 0}, false, false, false, true, false, false);
    w->button_HandleCancelOrBackRequest(&cancel);
    EXPECT_TRUE(w->mIsActive);
    EXPECT_FALSE(settingsWritten());
    // The open window holds its own pause condition. It must still be set after the ignored cancel
    // and be gone once the window has closed.
    EXPECT_TRUE(cGameTimer::mPauseConditions[static_cast<size_t>(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN)]);

    // Set directly in memory to a value other than the default, so the file's content can be told
    // apart from the defaults when it is loaded below.
    cGameSettings::CAMERA_SHAKE_ENABLED = false;
    cClickInfo back(cPlayer::mMainPlayer);
    // The same request without joypad marks does close the window, so the source of the request
    // makes the difference.
    w->button_HandleCancelOrBackRequest(&back);
    EXPECT_FALSE(w->mIsActive);
    EXPECT_FALSE(cGameTimer::mPauseConditions[static_cast<size_t>(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN)]);
    ASSERT_TRUE(settingsWritten());
    // What was written comes back on the next start.
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    ASSERT_TRUE(cConfigManager::loadConfig());
    EXPECT_FALSE(cGameSettings::CAMERA_SHAKE_ENABLED);
    cGameSettings::CAMERA_SHAKE_ENABLED = true;

    // Submit, credits and the console button are closing requests too.
    for (cGUIButton* cWindow_Options::*b :
         {&cWindow_Options::mButton_Submit, &cWindow_Options::mButton_Credits, &cWindow_Options::mButton_Command}) {
        // Removes the file left by the closing before, since settingsWritten() would otherwise be
        // true without this button having written anything.
        pf::Files::remove(pf::Files::dataPath(cConfigManager::CONFIG_FILENAME));
        // Each of the three buttons closes the window, so every round needs it open again.
        open();
        EXPECT_TRUE(click(w->*b));
        EXPECT_FALSE(w->mIsActive);
        EXPECT_TRUE(settingsWritten());
    }
}

TEST_F(OptionsWindow, TheCreditsNameThisProject) {
    open();
    EXPECT_TRUE(click(w->mButton_Credits));
    // The credits are no part of the options window: the click hands them to the message window,
    // whose current entry is read here.
    const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mTitle, "Vellmoor III");
    EXPECT_NE(b->mDescription.find("Lorwyck project"), std::string::npos) << b->mDescription;
    EXPECT_NE(b->mDescription.find("Thank you so much for your support!"), std::string::npos);
}

TEST_F(OptionsWindow, TheExitButtonPromptsByPlayerAndRespawnAsksFirst) {
    open();
    ASSERT_NE(w->mButton_ExitGame, nullptr);
    EXPECT_EQ(w->mButton_ExitGame->mTMP->text(), cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN);
    EXPECT_TRUE(click(w->mButton_ExitGame));
    EXPECT_FALSE(w->mIsActive);
    EXPECT_TRUE(settingsWritten());
    const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mTitle, cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE);
    ASSERT_NE(b->mActionOnYesPressed, nullptr);
    // The click only asks. Going back to the main menu is the action stored for the Yes button, so
    // checking its index is enough and nothing is left to undo.
    EXPECT_EQ(b->mActionOnYesPressed->mActionIndex, cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST);
    // Empties the message window, so that getCurrent() below returns the new prompt and not this
    // one.
    cWindow_Message::resetAll();

    cPlayer* two = cPlayer::getPlayer2();
    ASSERT_NE(two, nullptr);
    // The same window, now linked to the second player: its exit button gets another text, and its
    // prompt makes that player leave instead of ending the game for both.
    open(two);
    EXPECT_EQ(w->mButton_ExitGame->mTMP->text(), cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_2);
    EXPECT_TRUE(click(w->mButton_ExitGame));
    b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mSourcePlayer, two);
    EXPECT_EQ(b->mTitle, cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE);
    EXPECT_EQ(b->mActionOnYesPressed->mActionIndex, cActionManager::ACTION_GAMESTATE_GAME_PLAYER2_LEAVE);
    cWindow_Message::resetAll();

    open();
    EXPECT_TRUE(click(w->mButton_DeathSpawn));
    EXPECT_FALSE(w->mIsActive);
    b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    std::string title;
    // GUI_MESSAGE_FORCEKILL returns the description and fills title on the way, so this line has
    // to come before the title is compared.
    EXPECT_EQ(b->mDescription, cLanguage::GUI_MESSAGE_FORCEKILL(title));
    EXPECT_EQ(b->mTitle, title);
    EXPECT_EQ(b->mActionOnYesPressed->mActionIndex, cActionManager::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS);

    // Shoulder buttons belong to the seat's other windows.
    open();
    cClickInfo shoulder(cPlayer::mMainPlayer);
    shoulder.mJoypad_L1 = true;
    // Even on Submit, which otherwise closes the window, a click with the L1 mark is refused with
    // false and changes nothing.
    EXPECT_FALSE(w->button_HandleClick(w->mButton_Submit, &shoulder));
    EXPECT_TRUE(w->mIsActive);
}

TEST_F(OptionsWindow, TheLayoutFollowsThePlatformAndThePlaceOfTheFirstOpening) {
    struct Case {
        const char* what;
        cUtil::Platform platform;
        bool inGame;
        // Expected visibility by group: Save, respawn and exit depend on the place; keyboard and
        // second-controller remapping, the scale and the phone buttons depend on the platform.
        bool gameButtons, keyboard, scale, phoneButtons, vibrationRow;
        cGUIButton* cWindow_Options::*defaultButton;
    } cases[] = {
        {"PC in the game", cUtil::Platform::LinuxPlayer, true, true, true, true, false, false,
         &cWindow_Options::mButton_Save},
        {"PC in the main menu", cUtil::Platform::LinuxPlayer, false, false, true, true, false, false,
         &cWindow_Options::mButton_CameraShake},
        {"phone in the game", cUtil::Platform::Android, true, true, false, false, true, false,
         &cWindow_Options::mButton_Save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Platform and place must be set before open() builds the window, since the layout is
        // taken from them then.
        cUtil::setPlatformType(c.platform);
        cCore::mAppState_QuickBool_IsInGame = c.inGame;
        // Dropped before everything is destroyed; otherwise open() would find a non-null w and
        // reuse a window that no longer exists.
        w = nullptr;
        pf::Object::destroyAllNow();
        cGUIManager::resetAllForTest();
        // The old root went with the other objects, so a new one is needed before a window can be
        // created in it.
        mRoot = cGUITemplates::createGUIRoot();
        cGUIManager::recalcGUIScale();
        cGUIManager::mTransform_CurrentSubScaleObject->setActive(true);
        open();
        for (cGUIButton* b : {w->mButton_Save, w->mButton_DeathSpawn, w->mButton_ExitGame})
            EXPECT_EQ(shown(b), c.gameButtons);
        EXPECT_EQ(shown(w->mButton_Input_KeyboardRemap), c.keyboard);
        EXPECT_EQ(shown(w->mButton_Input_ControllerRemap_P2), c.keyboard);
        EXPECT_EQ(shown(w->mButton_GUI_SCale), c.scale);
        EXPECT_EQ(shown(w->mButton_Mobile_FloatingSticks), c.phoneButtons);
        EXPECT_EQ(shown(w->mButton_Mobile_BatterySaver), c.phoneButtons);
        EXPECT_EQ(imageOn(w->mToggleImage_BatterySaver_Bkg), c.phoneButtons);
        EXPECT_TRUE(shown(w->mButton_Input_InverseCombat));
        EXPECT_TRUE(shown(w->mButton_Input_ControllerRemap));
        ASSERT_NE(w->mGameObject_InputVibrationContainer, nullptr);
        EXPECT_EQ(w->mGameObject_InputVibrationContainer->activeSelf(), c.vibrationRow);
        // The joypad starts on Save where the game buttons are shown, and on camera shake in the
        // main menu, where Save is hidden.
        EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false), w->*c.defaultButton);
        // The layout is fixed at the first opening: entering the game later shows no game buttons.
        w->setActive(false, true);
        // Turns the place round for the second opening. The window from the main menu must keep
        // Save hidden although the game now runs, and the ones from the game must keep it shown.
        cCore::mAppState_QuickBool_IsInGame = !c.inGame;
        open();
        EXPECT_EQ(shown(w->mButton_Save), c.gameButtons);
        w->setActive(false, true);
    }
}

TEST_F(OptionsWindow, TheJoypadNavigationFollowsTheTable) {
    open();
    cWindow_Options& o = *w;
    using B = cJoypadExtension_Button::Buttons;
    // Expected neighbours in each direction, compared as whole lists. They also name buttons that
    // a layout may hide, such as mButton_Mobile_BatterySaver on a PC, and mButton_Submit ends its
    // own left and right lists with itself.
    struct Row {
        cGUIButton* button;
        B up, down, left, right;
    } rows[] = {
        {o.mButton_Save, {o.mButton_Submit}, {o.mButton_Command}, {o.mButton_CameraShake}, {o.mButton_CameraShake}},
        {o.mButton_Command,
         {o.mButton_Save},
         {o.mButton_Credits, o.mButton_DeathSpawn, o.mButton_ExitGame, o.mButton_Submit},
         {o.mButton_CameraShake},
         {o.mButton_CameraShake}},
        {o.mButton_DeathSpawn,
         {o.mButton_GooglePlay_SignIn, o.mButton_GooglePlay_Achievements, o.mButton_Credits, o.mButton_Command},
         {o.mButton_ExitGame, o.mButton_Submit},
         {o.mButton_Slider_SFX},
         {o.mButton_Slider_Music}},
        {o.mButton_Input_InverseCombat,
         {o.mButton_Input_Vibration, o.mButton_Mobile_BatterySaver, o.mButton_CameraShake},
         {o.mButton_Input_ControllerRemap, o.mButton_Slider_Music},
         {o.mButton_GooglePlay_SignIn, o.mButton_DeathSpawn, o.mButton_Command},
         {o.mButton_GooglePlay_SignIn, o.mButton_DeathSpawn, o.mButton_Command}},
        {o.mButton_Input_ControllerRemap,
         {o.mButton_Input_InverseCombat},
         {o.mButton_Slider_Music},
         {o.mButton_DeathSpawn, o.mButton_Command},
         {o.mButton_Input_ControllerRemap_P2, o.mButton_DeathSpawn, o.mButton_Command}},
        {o.mButton_Slider_SFX,
         {o.mButton_Input_ControllerRemap, o.mButton_Input_InverseCombat},
         {o.mButton_Submit},
         {o.mButton_Slider_Music},
         {o.mButton_DeathSpawn, o.mButton_Slider_Music}},
        {o.mButton_Submit,
         {o.mButton_Slider_Music},
         {o.mButton_CameraShake},
         {o.mButton_ExitGame, o.mButton_DeathSpawn, o.mButton_Command, o.mButton_Submit},
         {o.mButton_ExitGame, o.mButton_DeathSpawn, o.mButton_Command, o.mButton_Submit}},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.button, nullptr);
        const cJoypadExtension_Button* e = r.button->mExtension_Joypad;
        // The extension is read through this pointer below, so a button without one must stop the
        // test here.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->mButtonU, r.up);
        EXPECT_EQ(e->mButtonD, r.down);
        EXPECT_EQ(e->mButtonL, r.left);
        EXPECT_EQ(e->mButtonR, r.right);
        // The anchor is the same for every button in the table, 0.8 across and 0.6 up or down.
        EXPECT_FLOAT_EQ(e->mAnchorX, 0.8f);
        EXPECT_FLOAT_EQ(e->mAnchorY, 0.6f);
    }
    // Check boxes, the scale, keyboard and thumbstick buttons are not reached by joypad.
    for (cGUIButton* b : {o.mCheckboxButton_CameraShake, o.mButton_GUI_SCale, o.mButton_Input_KeyboardRemap,
                          o.mButton_Mobile_FloatingSticks}) {
        ASSERT_NE(b, nullptr);
        // A button stays out of the joypad's reach by having no extension at all, not by having
        // empty neighbour lists.
        EXPECT_EQ(b->mExtension_Joypad, nullptr);
    }
}
