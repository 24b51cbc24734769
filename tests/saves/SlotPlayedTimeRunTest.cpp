// The played time a slot card shows, in the real game played through the main menu with the mouse and keyboard:
// a game played past a quarter of an hour quick-saves, leaves to the main menu through the options window, and its
// card reads the time the save holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"
#include "support/ScreenProbe.h"
#include "text/cLanguage.h"

namespace {

// Absolute frames of the road (as the save-leave-load run plays it): the new game is entered by frame 330 and
// quick-saved at 420; Escape, the options window's exit and its yes by 490; the press-start screen by 600 and the
// slot list after Return at 640.
constexpr int PLAYED = 350, SAVE = 420, LIST = 700;

std::string script() {
    return testsupport::menuRoad_NewGame() + std::to_string(SAVE) + " key down F5\n" + std::to_string(SAVE + 4) +
           " key up F5\n"
           "470 key down Escape\n472 key up Escape\n"
           "480 mouse move 446 497\n482 mouse down left\n484 mouse up left\n"
           "486 mouse move 747 441\n488 mouse down left\n490 mouse up left\n"
           "640 key down Return\n642 key up Return\n";
}

TEST(SlotPlayedTimeRun, TheSlotCardShowsThePlayedTimeTheSaveHolds) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("slot_card_played_time.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{data.path, script(), LIST + 2, shot, LIST, 386.5f, 620.5f};
    game.start = testsupport::GameStart::MenuRoad;
    bool clockSet = false;
    int savedH = -1, savedM = -1;
    std::string cardTime;
    pf::Rectf timeRect{}, modesRect{};
    testsupport::runGame(
        game,
        [&](int64_t frame) {
            auto* s = dynamic_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave);
            if (!s) return;
            // A quarter of an hour already played, but for the last second: the game's own clock tips it over.
            if (frame == PLAYED) {
                s->mTimePlayed_H = 0;
                s->mTimePlayed_M = 14;
                s->mTimePlayed_S = 59;
                clockSet = true;
            }
            if (frame == SAVE - 2) {
                savedH = s->mTimePlayed_H;
                savedM = s->mTimePlayed_M;
            }
        },
        [&](int64_t frame) {
            if (frame != LIST) return;
            auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
            cGUIButton_GameSaveSlot* card = w ? w->mButton_GaveSaveSlot[0] : nullptr;
            if (!card || !card->mText_Time || !card->mText_GameModes) return;
            cardTime = card->mText_Time->text();
            timeRect = card->mText_Time->object()->getComponent<pf::RectTransform>()->screenRect();
            modesRect = card->mText_GameModes->object()->getComponent<pf::RectTransform>()->screenRect();
        });
    ASSERT_TRUE(clockSet) << "the game was entered";
    EXPECT_EQ(savedH, 0);
    EXPECT_EQ(savedM, 15) << "the played time runs on the game's one-second tick";
    EXPECT_EQ(cardTime, cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME + cGUIButton_GameSaveSlot::timeText(0, 15));
    // The game modes' lines stand under the time, not squeezed into its line.
    ASSERT_GT(modesRect.h, 0);
    EXPECT_EQ(testsupport::overlapArea(timeRect, modesRect), 0);
    EXPECT_GE(modesRect.y, timeRect.y + timeRect.h);
}

} // namespace
