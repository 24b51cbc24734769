// A speed-run game played through the real game, headless: the creation panel's speed-run mode shows the clock in
// the top right corner from the first game frame, and the clock keeps counting while the appearance editor holds
// the game's own clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_SpeedRunWindow.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"

namespace {
using namespace testsupport;

void chooseSpeedRun(int64_t) {
    auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->mModeButton_SpeedRun.mModeEnabled = true;
}

cWindow_SpeedRunWindow* clockWindow() {
    pf::Object* o = pf::Object::find("Window_SpeedRun");
    return o ? o->getComponent<cWindow_SpeedRunWindow>() : nullptr;
}

std::string freshDir(const std::string& name) {
    const std::string dir =
        std::filesystem::temp_directory_path().string() + "/lorwyck-" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

// Game frames after the first at which the editor opens and the run is looked at.
constexpr int64_t EDITOR_AT = 30;
constexpr int64_t LOOK_AT = 150;

TEST(SpeedRunRun, TheClockShowsInASpeedRunGameAndCountsThroughTheEditor) {
    GameRun run;
    run.dataDir = freshDir("speedrun-run");
    run.frames = NEW_GAME_FIRST_GAME_FRAME + LOOK_AT + 5;
    run.screenshotFile = runShotPath("speedrun_editor.png");
    run.screenshotFrame = NEW_GAME_FIRST_GAME_FRAME + LOOK_AT;
    bool shownFromTheFirstFrame = false, editorHeldTheGame = false;
    float secondsAtEditor = -1, secondsAtLook = -1;
    std::string textAtLook;
    const int first = runGame(
        run,
        [&](int64_t frame) {
            const int64_t step = frame - run.firstGameFrame;
            cWindow_SpeedRunWindow* w = clockWindow();
            if (step == 1) shownFromTheFirstFrame = w && w->mIsActive;
            cEntity* hero = cPlayer::getMainPlayer() ? cPlayer::getMainPlayer()->mCurrentlyControllingEntity : nullptr;
            if (step == EDITOR_AT && hero) {
                cGameChanger::appearance_RequestChange(hero);
                secondsAtEditor = cGameSettings::SPEEDRUN_TIME_S;
            }
            if (step == LOOK_AT) {
                editorHeldTheGame =
                    cWindow_AppearanceEdit::mSpecificClassInstance &&
                    cWindow_AppearanceEdit::mSpecificClassInstance->mIsActive &&
                    cGameTimer::mPauseConditions[size_t(cGameTimer::PAUSECONDITION_GUI_APPEARANCEDITOPEN)];
                secondsAtLook = cGameSettings::SPEEDRUN_TIME_S;
                if (w && w->mText) textAtLook = w->mText->text();
            }
        },
        chooseSpeedRun);
    (void)first;
    ASSERT_GE(run.firstGameFrame, 0) << "the game was reached";
    EXPECT_TRUE(cGameSettings::MODE_SPEEDRUN);
    EXPECT_TRUE(shownFromTheFirstFrame);
    EXPECT_TRUE(editorHeldTheGame) << "the appearance editor opens over the game and holds its clock";
    // 120 frames of 1/60 s with the editor open: the run's clock counted them all.
    EXPECT_NEAR(secondsAtLook - secondsAtEditor, 2.0f, 0.05f);
    EXPECT_EQ(textAtLook.rfind("Speedrun v1\n00:00:0", 0), 0u) << textAtLook;
    cGameSettings::MODE_SPEEDRUN = false;
}

} // namespace
