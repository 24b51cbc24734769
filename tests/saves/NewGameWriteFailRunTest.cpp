// The real game, headless and in process, down the player's road through the main menu into a new game whose
// first save cannot be written: the data folder cannot hold a save folder, or the disk is full. No game is
// entered, nothing is logged as a success, the menu stays at the slot list with the slot free, and the error box
// says the game could not be created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/TempFolder.h"
#include "platform/Files.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/MenuRoad.h"
#include "support/MessageQueue.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"

namespace {

using Menu = cWindow_MainMenu_GameSaveSlots;

enum class Fault { FolderUnwritable, DiskFull };

struct Case {
    const char* name;
    Fault fault;
};

class NewGameWriteFailRun : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        pf::Files::setRoomOnDiskForTest(-1);
        testsupport::resetAll();
    }
};

// The road of menuRoad_NewGame up to the submit that creates the game, without the click after it.
std::string roadToCreate() {
    const std::string road = testsupport::menuRoad_NewGame();
    return road.substr(0, road.find("265 "));
}

TEST_P(NewGameWriteFailRun, NoGameIsEnteredAndTheBoxSaysItCouldNotBeCreated) {
    TempFolder data;
    if (GetParam().fault == Fault::FolderUnwritable) {
        // Where the save folder belongs there is a file: nothing can be written into it, root or not.
        std::ofstream(data / "SaveData") << "not a folder";
    } else {
        // The settings and binding files fit; a save does not.
        pf::Files::setRoomOnDiskForTest(20000);
    }
    testsupport::LogCapture log;
    bool enteredGame = false;
    bool reachedCreation = false;
    int stateAfterFailure = -1;
    std::vector<std::string> boxesAfterFailure;
    const int frames = 330;
    testsupport::runGame(
        {data.path, roadToCreate(), frames,
         testsupport::runShotPath(std::string("newgame_fail_") + GetParam().name + ".png"), frames - 5, 0, 0, true,
         testsupport::GameStart::MenuRoad},
        [&](int64_t) { enteredGame = true; },
        [&](int64_t frame) {
            Menu* m = Menu::mSpecificClassInstance;
            if (!m) return;
            if (m->mCurrentState == Menu::STATE_CHOSENGAME_WAITINGFORCREATENEW) reachedCreation = true;
            if (frame == frames - 10) {
                stateAfterFailure = m->mCurrentState;
                for (const cWindow_Message_Entry* e : testsupport::queuedMessages())
                    boxesAfterFailure.push_back(e->mDescription);
            }
        });

    EXPECT_TRUE(reachedCreation) << "the road reached the new game's creation";
    EXPECT_FALSE(enteredGame) << "a game without a file must not be played";
    EXPECT_FALSE(log.contains("Create game save complete...SUCCESS")) << log.text();
    EXPECT_FALSE(log.contains("Game saved!"));
    bool errorLine = false;
    for (const auto& [level, line] : log.lines)
        errorLine = errorLine || (level == pf::LogLevel::Error && line == "Create game save complete...ERROR");
    EXPECT_TRUE(errorLine) << log.text();
    EXPECT_EQ(stateAfterFailure, Menu::STATE_CHOOSE_GAME_SAVE) << "back at the slot list";
    EXPECT_EQ(boxesAfterFailure, (std::vector<std::string>{cLanguage::GAMESAVE_CREATEFAILED}));
    auto* slot = static_cast<cGameSaveDataBH*>(cGameSaveManager::getSafe(0));
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isValid()) << "the slot is shown free: its disk holds no game";
    EXPECT_FALSE(pf::Files::exists(slot->getFilePath()));
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_empty(data / "CloudSaves", ec) || ec) << "nor has it a cloud copy";
}

INSTANTIATE_TEST_SUITE_P(Faults, NewGameWriteFailRun,
                         ::testing::Values(Case{"folder_unwritable", Fault::FolderUnwritable},
                                           Case{"disk_full", Fault::DiskFull}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
