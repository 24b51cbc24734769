#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "saves/cConfigManager.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/cGUI_UserScale.h"

namespace fs = std::filesystem;

namespace {

// The start-up and the first loading stage as the game runs them, over a data folder that holds a settings
// file the player left behind.
class SettingsAtStartUp : public ::testing::Test {
protected:
    fs::path dataDir;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        dataDir = fs::temp_directory_path() / ("lorwyck_settings_startup_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        pf::Files::setDataDir(dataDir.string());
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        cCore::resetAllForTest();
        cASyncManager::resetAllForTest();
        cConfigManager::resetAllForTest();
    }
    void TearDown() override {
        cCore::resetAllForTest();
        cASyncManager::resetAllForTest();
        cPlayer::staticContainer_Clear();
        cSpawnManager::resetAllForTest();
        pf::App::shutdownForTest();
        cGameSettings::mSpriteAtlas_KeySprites = nullptr;
        cConfigManager::resetAllForTest();
        pf::Files::setDataDir("");
        fs::remove_all(dataDir);
    }
    void writeSettings(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(pf::Files::writeAllBytesAtomic(cConfigManager::getPath() + cConfigManager::CONFIG_FILENAME, bytes));
    }
    static void startGame() {
        cCore::startUp();
        cCore::loadAllAppResources_Stage0(false);
    }
};

std::vector<uint8_t> settingsV11(float music, float scale) {
    pf::BinaryWriter w;
    w.writeInt32(11);
    for (bool b : {true, true, false, true})
        w.writeBool(b);
    w.writeFloat(music);
    w.writeFloat(0.85f);
    w.writeBool(false);
    w.writeBool(true);
    w.writeInt32(4);
    w.writeFloat(scale);
    w.writeBool(false);
    return w.take();
}

} // namespace

TEST_F(SettingsAtStartUp, TheSavedScaleAndMusicVolumeAreThereBeforeAnythingShows) {
    writeSettings(settingsV11(0.3f, 0.8f));
    startGame();
    EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, 0.8f);
    EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.3f);
    // The text table is filled by the start-up, before the first window asks for a title.
    EXPECT_EQ(cLanguage::GUI_MESSAGE_TITLE_ERROR, "错误");
}

// A file cut short keeps what it held before the cut (here the volumes) and the rest starts at its default.
TEST_F(SettingsAtStartUp, ADamagedFileKeepsWhatItHeldAndSaysSoInOneLine) {
    std::vector<uint8_t> bytes = settingsV11(0.3f, 0.8f);
    bytes.resize(20);
    writeSettings(bytes);
    testsupport::LogCapture log;
    startGame();
    EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, 1.0f);
    EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.3f);
    int failures = 0;
    for (const auto& l : log.lines)
        failures += l.second.rfind("Load config failed! Exception: ", 0) == 0;
    EXPECT_EQ(failures, 1);
}
