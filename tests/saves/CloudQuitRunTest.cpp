// The quit half of the save harness: the real game, headless and in process over the local game services, quits
// on every frame of the first half second after a quick save (the frame limit running out, as a closed window or
// SIGTERM ends the loop the same way), once by SIGTERM while the save's cover is still encoding, and a later start
// finds a cloud copy one save behind its slot. Every time the cloud copy ends up byte for byte the slot's file.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "platform/CoverCapture.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"

namespace {

// The quick save's frame, counted as the game runs it (its in-game line is moved for a new-game start).
constexpr int QUICKSAVE_LINE = 220;
constexpr int QUICKSAVE_FRAME = QUICKSAVE_LINE + testsupport::NEW_GAME_SHIFT;

std::string quickSave() {
    return testsupport::newGame_ThenInGame(std::to_string(QUICKSAVE_LINE) + " key down F5\n" +
                                           std::to_string(QUICKSAVE_LINE + 2) + " key up F5\n");
}

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::vector<uint8_t> out;
    pf::Files::readAllBytes(path, out);
    return out;
}

// The one cloud game's data file of a data folder; empty when there is not exactly one.
std::string onlyCloudBytes(const std::string& dataDir) {
    std::string found;
    int n = 0;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dataDir + "/CloudSaves", ec))
        if (f.path().extension() == ".bytes") {
            found = f.path().string();
            ++n;
        }
    return n == 1 ? found : std::string();
}

std::string slotFile(const std::string& dataDir) {
    return dataDir + "/SaveData/gameBin5_0.txt";
}

// A new game whose hero picks up some gold just before the quick save, so the quick save's bytes differ from the
// new game's first save; the run ends framesAfter frames after the quick save's frame.
struct QuitRun {
    size_t savesReported = 0;
    std::vector<uint8_t> firstSave;
    std::string log;
};

QuitRun playAndQuit(const std::string& dataDir, int framesAfter, const std::function<void(int64_t)>& extra = {}) {
    QuitRun out;
    testsupport::LogCapture log;
    // The new game's own start, a quiet cellar: on the world map's corner something may kill the hero before
    // the quick save, which a dead party may not make.
    testsupport::runGame({dataDir, quickSave(), QUICKSAVE_FRAME + framesAfter, "", -1, 0, 0, true}, [&](int64_t frame) {
        if (frame == QUICKSAVE_FRAME - 1) {
            out.firstSave = bytesOf(slotFile(dataDir));
            cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
            if (hero && hero->mInventory) hero->mInventory->addItem(DBItemBH::rGold, 55, false, false);
        }
        if (extra) extra(frame);
    });
    out.savesReported = log.countHolding("Game saved!");
    out.log = log.text();
    return out;
}

class CloudQuitRun : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { testsupport::resetAll(); }
};

TEST_P(CloudQuitRun, QuittingFramesAfterAQuickSaveLeavesTheCloudCopyEqualToTheSlot) {
    TempFolder data;
    const QuitRun run = playAndQuit(data.path, GetParam());
    ASSERT_EQ(run.savesReported, 2u) << "the new game's save and the quick save, both landed by the quit\n" << run.log;
    const std::vector<uint8_t> slot = bytesOf(slotFile(data.path));
    ASSERT_FALSE(slot.empty());
    EXPECT_NE(slot, run.firstSave) << "the quick save wrote the slot";
    const std::string cloud = onlyCloudBytes(data.path);
    ASSERT_FALSE(cloud.empty()) << "the slot has its one cloud game";
    EXPECT_EQ(bytesOf(cloud), slot) << "quit " << GetParam() << " frames after the quick save";
}

INSTANTIATE_TEST_SUITE_P(FramesAfterQuickSave, CloudQuitRun, ::testing::Range(1, 31));

TEST(CloudQuitSignalRun, SigtermWhileTheCoverEncodesCommitsTheSaveWithoutIt) {
    TempFolder data;
    std::thread release;
    // The cover's encoding is held from the quick save on; SIGTERM comes two frames later, as from a closed
    // window. The hold is let go long after the quit's wait for the cover has given up.
    const QuitRun run = playAndQuit(data.path, 60, [&](int64_t frame) {
        if (frame == QUICKSAVE_FRAME) {
            pf::CoverCapture::holdEncodingForTest(true);
            release = std::thread([] {
                std::this_thread::sleep_for(cAndroidGooglePlay::QUIT_COVER_WAIT + std::chrono::seconds(2));
                pf::CoverCapture::holdEncodingForTest(false);
            });
        }
        if (frame == QUICKSAVE_FRAME + 2) ::raise(SIGTERM);
    });
    release.join();
    EXPECT_NE(run.log.find("still encoding: its copy goes without one"), std::string::npos) << run.log;
    const std::string cloud = onlyCloudBytes(data.path);
    ASSERT_FALSE(cloud.empty());
    EXPECT_EQ(bytesOf(cloud), bytesOf(slotFile(data.path)));
    testsupport::resetAll();
}

TEST(CloudRepairRun, AStartBringsACloudCopyOneSaveBehindUpToDate) {
    TempFolder data;
    const QuitRun run = playAndQuit(data.path, 60);
    const std::vector<uint8_t> slot = bytesOf(slotFile(data.path));
    const std::string cloud = onlyCloudBytes(data.path);
    ASSERT_FALSE(cloud.empty());
    ASSERT_EQ(bytesOf(cloud), slot);
    testsupport::resetAll();

    // The cloud copy as a quit before the fix left it: the save before the slot's last, played no longer.
    pf::LocalGameServices local(data.path, true);
    const std::string name = std::filesystem::path(cloud).stem().string();
    ASSERT_TRUE(local.writeSavedGame(name, run.firstSave, "the save before", 0, {}));
    ASSERT_NE(bytesOf(cloud), slot);

    // Press start reads the slots; the platform object then compares and commits.
    testsupport::LogCapture log;
    testsupport::runGame({data.path,
                          "150 key down Return\n152 key up Return\n",
                          260,
                          {},
                          -1,
                          0,
                          0,
                          true,
                          testsupport::GameStart::MenuRoad},
                         {});
    EXPECT_TRUE(log.contains("is older than its file: bringing it up to date")) << log.text();
    EXPECT_EQ(bytesOf(cloud), slot) << "the cloud copy holds the slot's save again";
    EXPECT_EQ(bytesOf(slotFile(data.path)), slot) << "the slot itself is untouched";
    testsupport::resetAll();
}

} // namespace
