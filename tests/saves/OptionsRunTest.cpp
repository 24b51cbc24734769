// The real game, headless and in process: Escape opens the options over the running game; its switch, scale and
// volume changes are written when it closes and read back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "saves/cConfigManager.h"
#include "saves/cWindow_Options.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

// Frame of the Escape press as the callbacks count it. The in-game scripts write it as 420, and
// newGame_ThenInGame puts the menu road before them, so the press comes NEW_GAME_SHIFT frames
// later. ESCAPE_FRAME + 20 is thus twenty frames after the press.
constexpr int ESCAPE_FRAME = 420 + testsupport::NEW_GAME_SHIFT;

// Filled by the listener while the game runs and returned by runGame afterwards. A listener that
// never gets to its frame leaves openedByEscape false, so the check after the run fails.
struct GameRun {
    bool openedByEscape = false;
    std::vector<std::string> scaleLabels;
    float musicAfterStep = -1;
    bool closed = false;
};

using Listener = std::function<void(int64_t, GameRun&)>;

// Beside the stand-in king on his square north of the mountains.
GameRun runGame(const std::string& dataDir, const std::string& script, int frames, const std::string& shot,
                int shotFrame, const Listener& each) {
    GameRun run;
    // The run's callback takes only the frame number. The lambda adds run, so a listener records
    // into the object that is returned once the frames are over.
    testsupport::runGame({dataDir, script, frames, shot, shotFrame, 450.5f, 272.5f},
                         [&](int64_t frame) { each(frame, run); });
    return run;
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

const std::string kEnterAndEscape = testsupport::newGame_ThenInGame("420 key down Escape\n422 key up Escape\n");

// What the open window shows, read in the game.
struct Shown {
    // The defaults betray a reading that never took place: cameraShake stays true where the tests
    // expect false after the change, the labels stay empty, and -1 is no volume.
    bool cameraShake = true;
    bool cameraShakeImage = true;
    std::string scaleLabel;
    float scale = -1;
    float music = -1, sfx = -1;
    std::string musicLabel, sfxLabel;
};

// Takes the values from the global settings and the texts from the widgets, so a label that lags
// behind its setting shows up. Missing widgets leave their field empty or false, and the run goes
// on to its assertions. The window itself must not be null; the callbacks check that first.
Shown shownBy(const cWindow_Options* w) {
    Shown s;
    s.cameraShake = cGameSettings::CAMERA_SHAKE_ENABLED;
    s.cameraShakeImage = w->mToggleImage_CameraShake && w->mToggleImage_CameraShake->enabled();
    if (w->mButton_GUI_SCale && w->mButton_GUI_SCale->mTMP) s.scaleLabel = w->mButton_GUI_SCale->mTMP->text();
    s.scale = cGUI_UserScale::mTargetScale;
    s.music = cGameSettings::AUDIO_VOLUMEMULT_MUSIC;
    s.sfx = cGameSettings::AUDIO_VOLUMEMULT_SFX;
    if (w->mButton_Slider_Music && w->mButton_Slider_Music->mText_Percentage)
        s.musicLabel = w->mButton_Slider_Music->mText_Percentage->text();
    if (w->mButton_Slider_SFX && w->mButton_Slider_SFX->mText_Percentage)
        s.sfxLabel = w->mButton_Slider_SFX->mText_Percentage->text();
    return s;
}

// Two starts of the game on one data folder: the first changes the options and closes the window, the second
// finds them again, in the settings and in the window.
TEST(OptionsRun, EscapeOpensTheOptionsAndItsChangesSurviveARestart) {
    TempFolder data;
    const std::string script = kEnterAndEscape;
    cJoypadWrapper pad(nullptr);
    Shown before, after, again;
    std::vector<std::string> scaleLabels;
    std::vector<float> scales;
    bool closed = false;
    GameRun first = runGame(data.path, script, 620 + testsupport::NEW_GAME_SHIFT, shotPath("options_in_game.png"),
                            ESCAPE_FRAME + 20, [&](int64_t frame, GameRun& r) {
                                // The callback also runs in the frames before the window has been
                                // created, when there is no instance yet.
                                cWindow_Options* w = cWindow_Options::mSpecificClassInstance;
                                if (!w) return;
                                if (frame == ESCAPE_FRAME + 10) r.openedByEscape = w->mIsActive;
                                // The changes wait until twenty frames after the screenshot, so
                                // the picture shows the options untouched. If the window is closed
                                // by then, scaleLabels stays empty and the size check reports it.
                                if (frame != ESCAPE_FRAME + 40 || !w->mIsActive) return;
                                before = shownBy(w);
                                cClickInfo mouse(w->mLinkedPlayer);
                                w->button_HandleClick(w->mButton_CameraShake, &mouse);
                                // From 100% eight clicks go down by 5 to 60%, and the ninth wraps
                                // to 100%. Label and scale are stored at each click, so index 7 is
                                // the eighth click.
                                for (int i = 0; i < 9; ++i) {
                                    w->button_HandleClick(w->mButton_GUI_SCale, &mouse);
                                    if (w->mButton_GUI_SCale && w->mButton_GUI_SCale->mTMP)
                                        scaleLabels.push_back(w->mButton_GUI_SCale->mTMP->text());
                                    scales.push_back(cGUI_UserScale::mTargetScale);
                                }
                                cClickInfo joypad(w->mLinkedPlayer);
                                // The sliders need a joypad click here, because a mouse press on
                                // them starts a drag and leaves the volume as it is.
                                joypad.setAsJoypad__(&pad, {0, 0}, true, false, false, false, false, false);
                                w->button_HandleClick(w->mButton_Slider_Music, &joypad);
                                // Two steps here against one for the music leave the volumes at
                                // 0.2 and 0, so mixing up the two sliders would be noticed, both
                                // now and after the restart.
                                for (int i = 0; i < 2; ++i)
                                    w->button_HandleClick(w->mButton_Slider_SFX, &joypad);
                                after = shownBy(w);
                                // Submit closes the window within the click, so mIsActive can be
                                // read on the next line. Closing is also what puts the changes
                                // into the settings file for the second run.
                                w->button_HandleClick(w->mButton_Submit, &mouse);
                                closed = !w->mIsActive;
                            });
    EXPECT_TRUE(first.openedByEscape);
    EXPECT_TRUE(before.cameraShake && before.cameraShakeImage);
    EXPECT_EQ(before.scaleLabel, "GUI Scale: 100%");
    // Has to stop the test on a wrong size, since the lines below index up to 8.
    ASSERT_EQ(scaleLabels.size(), 9u);
    EXPECT_EQ(scaleLabels[0], "GUI Scale: 95%");
    EXPECT_EQ(scaleLabels[7], "GUI Scale: 60%");
    EXPECT_NEAR(scales[7], 0.60f, 1e-4f) << "the label follows the scale the interface takes";
    EXPECT_EQ(scaleLabels[8], "GUI Scale: 100%") << "the ninth step from 1.0 returns to 100";
    EXPECT_NEAR(scales[8], 1.0f, 1e-4f);
    EXPECT_FALSE(after.cameraShake);
    EXPECT_FALSE(after.cameraShakeImage);
    EXPECT_NEAR(after.music, 0.0f, 1e-4f) << "0.85 and a fifth is above 1, so the volume wraps to 0";
    EXPECT_NEAR(after.sfx, 0.2f, 1e-4f) << "0.85, then 0, then 0.2";
    EXPECT_EQ(after.musicLabel, "0%");
    EXPECT_EQ(after.sfxLabel, "20%");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(std::filesystem::exists(shotPath("options_in_game.png")));

    // The next start on the same folder, from defaults in memory: everything comes from the settings file. The
    // first slot now holds the game, so the start loads it and enters.
    testsupport::resetAll();
    // These differ from the saved values (shake off, music 0, effects 0.2), so the checks after
    // the second run can hold only if the file was read.
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
    cGUI_UserScale::mTargetScale = 1.0f;
    // This run has no menu road in front, so the script gives the full frame numbers itself.
    // Pressing at ESCAPE_FRAME again lets the callback use the same kind of offsets as before.
    const std::string load =
        std::to_string(ESCAPE_FRAME) + " key down Escape\n" + std::to_string(ESCAPE_FRAME + 2) + " key up Escape\n";
    GameRun second = runGame(data.path, load, ESCAPE_FRAME + 60, shotPath("options_after_restart.png"),
                             ESCAPE_FRAME + 15, [&](int64_t frame, GameRun& r) {
                                 cWindow_Options* w = cWindow_Options::mSpecificClassInstance;
                                 if (!w || frame != ESCAPE_FRAME + 20 || !w->mIsActive) return;
                                 // Set only in the branch that also fills again, so the ASSERT
                                 // after the run vouches for both: the window was open and its
                                 // values were read.
                                 r.openedByEscape = true;
                                 again = shownBy(w);
                                 cClickInfo mouse(w->mLinkedPlayer);
                                 w->button_HandleClick(w->mButton_Submit, &mouse);
                             });
    ASSERT_TRUE(second.openedByEscape);
    EXPECT_FALSE(again.cameraShake);
    EXPECT_FALSE(again.cameraShakeImage);
    EXPECT_EQ(again.scaleLabel, "GUI Scale: 100%");
    EXPECT_NEAR(again.music, 0.0f, 1e-4f);
    EXPECT_EQ(again.musicLabel, "0%");
    EXPECT_NEAR(again.sfx, 0.2f, 1e-4f);
    EXPECT_EQ(again.sfxLabel, "20%");
    // The settings are static and outlive the test, so the defaults go back for whatever runs next
    // in this process.
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
    cGUI_UserScale::mTargetScale = 1.0f;
}

// The sliders under the mouse: pressed, dragged and let go, each sets its volume as it moves, and the window
// writes both when it closes.
TEST(OptionsRun, TheSlidersSetTheVolumesAsTheMouseDragsThem) {
    TempFolder data;
    // The music slider spans x 662 to 863 at y 432 to 446, the sound-effect one the same x at y 490 to 504.
    const std::string script = testsupport::newGame_ThenInGame(
        "420 key down Escape\n422 key up Escape\n"
        "450 mouse move 762 439\n452 mouse down left\n456 mouse move 820 439\n460 mouse move 900 439\n"
        "464 mouse up left\n"
        "470 mouse move 762 497\n472 mouse down left\n476 mouse move 712 497\n480 mouse up left\n"
        "490 key down Escape\n492 key up Escape\n");
    constexpr int S = testsupport::NEW_GAME_SHIFT;
    float musicMidway = -1, musicAtEnd = -1, sfxAtEnd = -1, musicAfterRelease = -1;
    std::string musicLabel, sfxLabel;
    bool openDuringDrag = false, closedAfter = false;
    GameRun r = runGame(data.path, script, 520 + S, "", -1, [&](int64_t frame, GameRun&) {
        cWindow_Options* w = cWindow_Options::mSpecificClassInstance;
        if (!w) return;
        if (frame == 458 + S) {
            musicMidway = cGameSettings::AUDIO_VOLUMEMULT_MUSIC;
            openDuringDrag = w->mIsActive;
        }
        // The pointer is at 900, where (900 - 661.6) / 201.6 would give about 1.18, so this
        // reading shows whether the volume is held at 1.
        if (frame == 462 + S) musicAtEnd = cGameSettings::AUDIO_VOLUMEMULT_MUSIC;
        // Read four frames after the button went up: letting go must leave the volume where the
        // drag put it.
        if (frame == 468 + S) musicAfterRelease = cGameSettings::AUDIO_VOLUMEMULT_MUSIC;
        if (frame == 484 + S) {
            sfxAtEnd = cGameSettings::AUDIO_VOLUMEMULT_SFX;
            if (w->mButton_Slider_Music && w->mButton_Slider_Music->mText_Percentage)
                musicLabel = w->mButton_Slider_Music->mText_Percentage->text();
            if (w->mButton_Slider_SFX && w->mButton_Slider_SFX->mText_Percentage)
                sfxLabel = w->mButton_Slider_SFX->mText_Percentage->text();
        }
        if (frame == 500 + S) closedAfter = !w->mIsActive;
    });
    (void)r;
    EXPECT_TRUE(openDuringDrag);
    // Track start 661.6 and width 201.6 turn a mouse x into a volume: 158.4 / 201.6 is about 0.79.
    // The tolerance of 0.02 is roughly four pixels.
    EXPECT_NEAR(musicMidway, (820.0f - 661.6f) / 201.6f, 0.02f) << "the music follows the mouse while dragged";
    EXPECT_NEAR(musicAtEnd, 1.0f, 1e-4f) << "past the end it stays at full";
    EXPECT_NEAR(musicAfterRelease, 1.0f, 1e-4f);
    EXPECT_NEAR(sfxAtEnd, (712.0f - 661.6f) / 201.6f, 0.02f);
    EXPECT_EQ(musicLabel, "100%");
    // The label cuts the percentage off instead of rounding it, so the expected text is built with
    // the same int conversion from the volume that was read. At x 712 that volume is about 0.25.
    EXPECT_EQ(sfxLabel, std::to_string(int(sfxAtEnd * 100.0f)) + "%");
    EXPECT_TRUE(closedAfter) << "Escape closes the window again";
    // Closing wrote both.
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
    // loadConfig must look in the folder the run wrote to. Memory was set to 0.85 just before, so
    // the values checked next come from the file.
    pf::Files::setDataDir(data.path);
    ASSERT_TRUE(cConfigManager::loadConfig());
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 1.0f, 1e-4f);
    // Compared with the value seen in the game and not with the pointer formula: the file has to
    // keep it exactly, while the drag itself is allowed some pixels of slack.
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_SFX, sfxAtEnd, 1e-4f);
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = cGameSettings::AUDIO_VOLUMEMULT_SFX = 0.85f;
}

} // namespace
