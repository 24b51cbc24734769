/*
 * Checks that the wizard windows stay in step with the static wizard classes behind them. A test
 * opens a wizard with pressOptions, lets pf::App::runFrames play scripted key or pad events, and
 * then compares labels, highlights, resolved bindings and the saved file. Button clicks bypass the
 * script and go straight to button_HandleClick, so the test must first run enough frames for the
 * wizard's delay to pass. Both wizard classes keep static state, which the fixture resets before
 * and after each test.
 */
#include "InputTestFixture.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_KeyboardRemap_Window.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TempFolder.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"

// The remap wizards' windows around their models, opened from the options window's buttons and driven by
// the real input flow and joypad assigner.

class RemapWindowsTest : public InputTest {
protected:
    TempFolder mDir;
    // Owned here, while the options window gets only raw pointers to them.
    std::unique_ptr<cGUIButton> mKeyboardButton, mGamepadButton;
    cWindow_KeyboardRemap_Window* mKeyboard = nullptr;
    cWindow_GamepadRemap_Window* mGamepad = nullptr;

    void SetUp() override {
        // The base must run first, because the buttons below are built on its mOptions.
        InputTest::SetUp();
        pf::Files::setDataDir(mDir / "data");
        cWindow_KeyboardRemap::resetAllForTest();
        cWindow_GamepadRemap::resetAllForTest();
        mKeyboard = cWindow_KeyboardRemap_Window::createInScene();
        mGamepad = cWindow_GamepadRemap_Window::createInScene();
        mKeyboardButton = std::make_unique<cGUIButton>(mOptions.get(), nullptr);
        mGamepadButton = std::make_unique<cGUIButton>(mOptions.get(), nullptr);
        mOptions->mButton_Input_KeyboardRemap = mKeyboardButton.get();
        mOptions->mButton_Input_ControllerRemap = mGamepadButton.get();
    }
    void TearDown() override {
        // Cleared while the options window still exists, so it is not left pointing at buttons
        // that die with this fixture.
        mOptions->mButton_Input_KeyboardRemap = mOptions->mButton_Input_ControllerRemap = nullptr;
        cWindow_KeyboardRemap::resetAllForTest();
        cWindow_GamepadRemap::resetAllForTest();
        pf::Files::setDataDir("");
        InputTest::TearDown();
    }
    // Takes the player's route into a wizard: show the options window, click the given button as
    // the main player, and expect the window to hide itself. It returns void because ASSERT_TRUE
    // requires that.
    void pressOptions(cGUIButton* b) {
        cClickInfo click(cPlayer::mMainPlayer);
        mOptions->setActive(true, false);
        ASSERT_TRUE(mOptions->button_HandleClick(b, &click));
        EXPECT_FALSE(mOptions->mIsActive) << "the options window steps aside for the wizard";
    }
    // A missing label becomes a text that matches no prompt, so the test fails with a readable
    // message instead of dereferencing null.
    static std::string text(const pf::Label* l) { return l ? l->text() : std::string("(no label)"); }
};

TEST_F(RemapWindowsTest, TheKeyboardWizardPromptsEachBindingAndTakesTheReleasedKey) {
    pressOptions(mKeyboardButton.get());
    ASSERT_TRUE(mKeyboard->mIsActive);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING]);
    EXPECT_EQ(text(mKeyboard->mTextMain), "Press 'Player Menu'\n\nDefault is: C");
    // Within the first 0.5 s a release binds nothing; after it, each release binds and moves on.
    script("10 key down X\n11 key up X\n40 key down Y\n41 key up Y\n60 key down Z\n61 key up Z\n");
    // With frames of 1/60 s the opening delay lasts 30 frames, so X going up on frame 11 is
    // ignored and Y on frame 41 takes binding 0. Z follows 20 frames later, beyond the 12 frames
    // of the 0.2 s delay, and takes binding 1 during the next run.
    pf::App::runFrames(50);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Inventory.mResolvedKeycode, 'y');
    EXPECT_EQ(text(mKeyboard->mTextMain), "Press 'Interact'\n\nDefault is: E");
    pf::App::runFrames(20);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Interact.mResolvedKeycode, 'z');
    EXPECT_EQ(text(mKeyboard->mTextMain), "Press 'Interact - Fyued'\n\nDefault is: F");

    // Closing part-way keeps what was bound for the run and writes nothing.
    pf::App::runFrames(20);
    // The 20 frames just run matter: Z went up on frame 61 and the run before ended around frame
    // 70, when the 0.2 s delay would still have swallowed this click.
    cClickInfo click(cPlayer::mMainPlayer);
    EXPECT_TRUE(mKeyboard->button_HandleClick(mKeyboard->mButton_Close, &click));
    EXPECT_FALSE(mKeyboard->mIsActive);
    EXPECT_FALSE(cWindow_KeyboardRemap::isRemapping());
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING]);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Interact.mResolvedKeycode, 'z');
    EXPECT_FALSE(pf::Files::exists(cWindow_KeyboardRemap::getPath() + cWindow_KeyboardRemap::FILE_NAME));
}

TEST_F(RemapWindowsTest, TheLastKeyWritesTheFileAndClosesTheWindow) {
    pressOptions(mKeyboardButton.get());
    std::string lines;
    // Escape too is a key to bind: the wizard has no keyboard way out.
    const char* keys[] = {"Escape", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                          "L",      "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V"};
    for (int k = 0; k < cWindow_KeyboardRemap::BINDING_COUNT; ++k) {
        // Binding k gets its key down on frame 40 + 20k and up one frame later. The first lies
        // past the 30-frame opening delay, and the spacing of 20 exceeds the 12 frames needed
        // between bindings. The last key, V for k = 22, goes down on frame 480.
        const int f = 40 + 20 * k;
        lines +=
            std::to_string(f) + " key down " + keys[k] + "\n" + std::to_string(f + 1) + " key up " + keys[k] + "\n";
    }
    script(lines);
    // Comes to 505 frames, which leaves room after the last release on frame 481 for the save and
    // the close.
    pf::App::runFrames(40 + 20 * cWindow_KeyboardRemap::BINDING_COUNT + 5);
    EXPECT_FALSE(mKeyboard->mIsActive);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Inventory.mResolvedKeycode, cWindow_KeyboardRemap::KEY_ESCAPE);
    EXPECT_EQ(cWindow_KeyboardRemap::mButton_Hotbar_9.mResolvedKeycode, 'v');
    EXPECT_TRUE(cWindow_KeyboardRemap::mHasLoadedAUserSetting);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(pf::Files::readAllBytes(cWindow_KeyboardRemap::getPath() + cWindow_KeyboardRemap::FILE_NAME, bytes));
    EXPECT_EQ(bytes.size(), 100u);
}

TEST_F(RemapWindowsTest, TheDefaultButtonRestoresAndSavesAfterTheDelay) {
    cWindow_KeyboardRemap::mButtonKB_Map.mResolvedKeycode = 'z';
    pressOptions(mKeyboardButton.get());
    cClickInfo click(cPlayer::mMainPlayer);
    EXPECT_TRUE(mKeyboard->button_HandleClick(mKeyboard->mButton_Default, &click)) << "swallowed, not run";
    EXPECT_TRUE(mKeyboard->mIsActive);
    // Forty frames are about 0.67 s, past the 0.5 s delay, so the same click that was swallowed
    // above now takes effect.
    pf::App::runFrames(40);
    EXPECT_TRUE(mKeyboard->button_HandleClick(mKeyboard->mButton_Default, &click));
    EXPECT_FALSE(mKeyboard->mIsActive);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Map.mResolvedKeycode, 'm');
    EXPECT_TRUE(pf::Files::exists(cWindow_KeyboardRemap::getPath() + cWindow_KeyboardRemap::FILE_NAME));
}

TEST_F(RemapWindowsTest, TheGamepadWizardLightsTheAskedControlAndSkipsToTheNext) {
    pf::Input::connectPad(0, "Pad");
    // One frame lets the input flow see the new pad before the wizard opens.
    pf::App::runFrames(1);
    pressOptions(mGamepadButton.get());
    ASSERT_TRUE(mGamepad->mIsActive);
    EXPECT_EQ(text(mGamepad->mTextMain), "Press 'A'");
    // Collects the index of each highlight that is switched on, passing over empty slots.
    // Comparing the whole list proves that the asked control is lit and that no other one is.
    auto lit = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < mGamepad->mHighlights.size(); ++i)
            if (mGamepad->mHighlights[i] && mGamepad->mHighlights[i]->object()->activeSelf()) on.push_back(int(i));
        return on;
    };
    EXPECT_EQ(lit(), std::vector<int>{0});
    // A released pad key binds the control; the highlight moves on with the prompt.
    script("40 pad 0 button down b\n41 pad 0 button up b\n");
    pf::App::runFrames(45);
    EXPECT_TRUE(cWindow_GamepadRemap::mData_P1->mHighlight_A_GRS.mResolvedIsKeyButton);
    // The wizard asked for 'A' but the pad's b was pressed, so control A now resolves to button 1:
    // the binding follows the pressed button, not the prompt.
    EXPECT_EQ(cWindow_GamepadRemap::mData_P1->mHighlight_A_GRS.mResolvedButtonIndex, 1);
    EXPECT_EQ(text(mGamepad->mTextMain), "Press 'B'");
    EXPECT_EQ(lit(), std::vector<int>{1});
    pf::App::runFrames(20);
    cClickInfo click(cPlayer::mMainPlayer);
    EXPECT_TRUE(mGamepad->button_HandleClick(mGamepad->mButton_Skip, &click));
    // Skipping marks the control as empty rather than leaving its earlier binding in place, and
    // moves the prompt on.
    EXPECT_TRUE(cWindow_GamepadRemap::mData_P1->mHighlight_B_GRS.mResolvedIsEmpty);
    EXPECT_EQ(text(mGamepad->mTextMain), "Press 'X'");
    EXPECT_EQ(lit(), std::vector<int>{2});
    pf::App::runFrames(20);
    EXPECT_TRUE(mGamepad->button_HandleClick(mGamepad->mButton_Close, &click));
    EXPECT_FALSE(mGamepad->mIsActive);
    EXPECT_FALSE(cWindow_GamepadRemap::isRemapping());
}

TEST_F(RemapWindowsTest, APresetAppliesSavesAndClosesTheGamepadWizard) {
    pf::Input::connectPad(0, "Pad");
    pf::App::runFrames(1);
    bindPadToMain(0);
    pressOptions(mGamepadButton.get());
    pf::App::runFrames(40);
    cClickInfo click(cPlayer::mMainPlayer);
    EXPECT_TRUE(mGamepad->button_HandleClick(mGamepad->mButton_Preset_XboxOne, &click));
    EXPECT_FALSE(mGamepad->mIsActive);
    EXPECT_TRUE(cWindow_GamepadRemap::mHasLoadedAUserSetting);
    EXPECT_TRUE(pf::Files::exists(cWindow_GamepadRemap::getPath() + cWindow_GamepadRemap::FILE_NAME));
    // Sampling one control shows that the preset reached the first player's data, with L2 resolved
    // to a named axis.
    EXPECT_EQ(cWindow_GamepadRemap::mData_P1->mHighlight_L2_GRS.mResolvedAxisName, "JoypadCore_1_Axis_3");
}
