/*
 * Checks how the settings file is written, read back and refused, by laying out its bytes by hand
 * and comparing the game's settings after a load. settingsFile() turns a Settings value into the
 * bytes of a given version, the fixture points the file layer at a fresh folder, and the tests go
 * through loadConfig() or saveConfig(). The settings are static members of four classes, so a
 * value set in one case is still there in the next. The fixture therefore resets them around each
 * test, and loops that compare against defaults reset them again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "saves/cConfigManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/LogCapture.h"
#include "ui/cGUI_UserScale.h"

namespace {

// The values a settings file can carry, with values unlike every default so a test sees what was taken.
struct Settings {
    bool cameraShake = false, vibration = false, invertAim = true, floatingThumbsticks = false;
    // Both volumes lie between 0 and 1 and the scale between 0.59 and 1, so a load hands them back
    // unclamped.
    float music = 0.3f, sfx = 0.4f;
    bool batterySaver = true, imported = false;
    int reviewsLeft = 1;
    float scale = 0.8f;
    bool news = true;
};

// A settings file of the given version, written field for field as that version lays it out.
std::vector<uint8_t> settingsFile(int version, const Settings& s = {}) {
    // The file has no field names, so the order of these writes is the format. Version 8 takes 4 +
    // 4 + 8 + 2 = 18 bytes, version 9 takes 22, version 10 takes 26 and version 11 takes 27.
    pf::BinaryWriter w;
    w.writeInt32(version);
    w.writeBool(s.cameraShake);
    w.writeBool(s.vibration);
    w.writeBool(s.invertAim);
    w.writeBool(s.floatingThumbsticks);
    w.writeFloat(s.music);
    w.writeFloat(s.sfx);
    w.writeBool(s.batterySaver);
    w.writeBool(s.imported);
    // Newer versions only append, so an older layout is the front part of a newer one.
    if (version >= 9) w.writeInt32(s.reviewsLeft);
    if (version >= 10) w.writeFloat(s.scale);
    if (version >= 11) w.writeBool(s.news);
    return w.take();
}

class ConfigManagerTest : public ::testing::Test {
protected:
    std::filesystem::path mDir;
    void SetUp() override {
        // The folder carries the running test's name, so tests of this fixture that run side by
        // side do not share files.
        mDir = std::filesystem::temp_directory_path() /
               ("lorwyck-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left behind if it stopped before its TearDown.
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        pf::Files::setDataDir(mDir.string());
        cConfigManager::resetAllForTest();
    }
    void TearDown() override {
        cConfigManager::resetAllForTest();
        pf::Files::setDataDir("");
        std::filesystem::remove_all(mDir);
    }
    void writeFile(const std::vector<uint8_t>& bytes) {
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(pf::Files::writeAllBytesAtomic(cConfigManager::getPath() + cConfigManager::CONFIG_FILENAME, bytes));
    }
    // The floats are compared with ==, so even the smallest change counts as a change from the
    // default.
    static bool atDefaults() {
        return cGameSettings::CAMERA_SHAKE_ENABLED && cGameSettings::VIBRATION_ENABLED &&
               !cGameSettings::COMBAT_INVERTAIM && cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS &&
               cGameSettings::AUDIO_VOLUMEMULT_MUSIC == 0.85f && cGameSettings::AUDIO_VOLUMEMULT_SFX == 0.85f &&
               !cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY && cGameSettings::DRAVO_IMPORTEDGAMESAVEDATA &&
               cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow == 4 &&
               cGUI_UserScale::mTargetScale == 1.0f && !cConfigManager::mHasShownNews_1;
    }
};

TEST_F(ConfigManagerTest, EachVersionSetsExactlyItsFields) {
    for (int version : {8, 9, 10, 11}) {
        SCOPED_TRACE(version);
        // Without this reset a value from the version before could hide a field that was not read:
        // the count of 1 taken from version 9 would still stand when version 10 is checked.
        cConfigManager::resetAllForTest();
        writeFile(settingsFile(version));
        EXPECT_TRUE(cConfigManager::loadConfig());
        EXPECT_FALSE(cGameSettings::CAMERA_SHAKE_ENABLED);
        EXPECT_FALSE(cGameSettings::VIBRATION_ENABLED);
        EXPECT_TRUE(cGameSettings::COMBAT_INVERTAIM);
        EXPECT_FALSE(cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS);
        EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.3f);
        EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_SFX, 0.4f);
        EXPECT_TRUE(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
        EXPECT_FALSE(cGameSettings::DRAVO_IMPORTEDGAMESAVEDATA);
        // A field the version lacks keeps its default. Version 9, for example, brings the count of
        // 1 but leaves the scale at 1 and the news flag off.
        EXPECT_EQ(cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow, version >= 9 ? 1 : 4);
        EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, version >= 10 ? 0.8f : 1.0f);
        EXPECT_EQ(cConfigManager::mHasShownNews_1, version >= 11);
    }
}

TEST_F(ConfigManagerTest, UnknownVersionsCountAsLoadedAndChangeNothing) {
    for (int version : {7, 12, -1}) {
        SCOPED_TRACE(version);
        writeFile(settingsFile(version < 8 ? 8 : 11)); // a whole body behind the unknown version
        std::vector<uint8_t> bytes = settingsFile(11);
        // The version is the first four bytes, lowest first. 12 becomes 0C 00 00 00, and -1
        // becomes four bytes of FF.
        bytes[0] = static_cast<uint8_t>(version);
        bytes[1] = bytes[2] = bytes[3] = version < 0 ? 0xFF : 0;
        writeFile(bytes);
        EXPECT_TRUE(cConfigManager::loadConfig());
        EXPECT_TRUE(atDefaults());
    }
}

TEST_F(ConfigManagerTest, AMissingFileIsNoErrorAndChangesNothing) {
    // Capturing starts before the load, so an absent file is shown to return false without a log
    // line, unlike a damaged one.
    testsupport::LogCapture log;
    EXPECT_FALSE(cConfigManager::loadConfig());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(atDefaults());
}

// A file cut short fails with one line, keeps every value read before the cut (a file cut by its last byte
// keeps its volumes) and is kept aside before the next save writes over it.
TEST_F(ConfigManagerTest, AFileCutShortKeepsWhatItHeldAndIsKeptAsideBeforeTheNextSave) {
    Settings changed;
    // 0.25, 0.5 and 0.75 are exact in binary, and they differ from the defaults, so the checks
    // below can use plain equality.
    changed.music = 0.25f;
    changed.sfx = 0.5f;
    changed.reviewsLeft = 2;
    changed.scale = 0.75f;
    struct Case {
        std::vector<uint8_t> bytes;
        bool volumesKept;
        bool reviewsKept;
    };
    std::vector<Case> cases;
    for (int version : {8, 9, 10, 11}) {
        std::vector<uint8_t> b = settingsFile(version, changed);
        b.pop_back();
        // The lost byte belongs to the version's last field. In version 8 that is the imported
        // flag, in 9 the review count, in 10 the scale and in 11 the news flag. The count
        // therefore survives only from version 10 on, while the volumes lie before the cut in all
        // four.
        cases.push_back({b, true, version >= 10});
    }
    cases.push_back({settingsFile(11, changed), true, true});
    cases.back().bytes.resize(4 + 4 + 2); // cut inside the music volume
    cases.back().volumesKept = false;
    cases.back().reviewsKept = false;
    // Two bytes are fewer than the four of the version number, so no setting can be read at all.
    cases.push_back({{11, 0}, false, false});
    const std::string path = cConfigManager::getPath() + cConfigManager::CONFIG_FILENAME;
    for (const Case& c : cases) {
        // The size is enough to name the failing case, as the six files have 17, 21, 25, 26, 10
        // and 2 bytes.
        SCOPED_TRACE(c.bytes.size());
        cConfigManager::resetAllForTest();
        // Removes the copy the case before left, so the one found below must come from this case.
        pf::Files::remove(path + cConfigManager::DAMAGED_SUFFIX);
        writeFile(c.bytes);
        testsupport::LogCapture log;
        EXPECT_FALSE(cConfigManager::loadConfig());
        ASSERT_EQ(log.lines.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(log.lines[0].second.rfind("Load config failed! Exception: ", 0), 0u);
        EXPECT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, c.volumesKept ? 0.25f : 0.85f);
        EXPECT_EQ(cGameSettings::AUDIO_VOLUMEMULT_SFX, c.volumesKept ? 0.5f : 0.85f);
        EXPECT_EQ(cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow, c.reviewsKept ? 2 : 4);
        EXPECT_FALSE(cConfigManager::mHasShownNews_1) << "past the cut: still the default";
        // The options close and save: the new file holds what was kept, the damaged one is still beside it.
        ASSERT_TRUE(cConfigManager::saveConfig());
        std::vector<uint8_t> aside;
        ASSERT_TRUE(pf::Files::readAllBytes(path + cConfigManager::DAMAGED_SUFFIX, aside));
        EXPECT_EQ(aside, c.bytes);
        // Memory goes back to defaults first, so the volume checked next can come only from the
        // file just saved.
        cConfigManager::resetAllForTest();
        ASSERT_TRUE(cConfigManager::loadConfig());
        EXPECT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, c.volumesKept ? 0.25f : 0.85f);
    }
    // An empty file has nothing to keep aside.
    pf::Files::remove(path + cConfigManager::DAMAGED_SUFFIX);
    // No reset is needed here: the last case of the loop kept nothing, so the file it saved and
    // read back held the defaults.
    writeFile({});
    testsupport::LogCapture log;
    EXPECT_FALSE(cConfigManager::loadConfig());
    EXPECT_TRUE(atDefaults());
    EXPECT_FALSE(pf::Files::exists(path + cConfigManager::DAMAGED_SUFFIX));
}

TEST_F(ConfigManagerTest, ValuesAreCheckedAsRead) {
    // NaN compares false with both ends of a range, so it cannot be clamped to either and is
    // expected to end at the default.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float music, sfx, scale;
        float wantMusic, wantSfx, wantScale;
    };
    // Numbers outside the range go to the nearer end: a volume of -0.5 becomes 0 and 7 becomes 1,
    // a scale of 0.1 becomes 0.59 and 3 becomes 1. Infinities clamp the same way, and the last row
    // shows that the ends themselves pass unchanged.
    const Case cases[] = {
        {nan, nan, nan, 0.85f, 0.85f, 1.0f},
        {-0.5f, 7.0f, 0.1f, 0.0f, 1.0f, 0.59f},
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 3.0f, 1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.59f, 0.0f, 1.0f, 0.59f},
    };
    // The later rows need no reset, since a version 11 file carries all three values and each load
    // replaces them.
    for (const Case& c : cases) {
        Settings s;
        s.music = c.music;
        s.sfx = c.sfx;
        s.scale = c.scale;
        writeFile(settingsFile(11, s));
        EXPECT_TRUE(cConfigManager::loadConfig());
        EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, c.wantMusic);
        EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_SFX, c.wantSfx);
        EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, c.wantScale);
    }
}

TEST_F(ConfigManagerTest, TheWrittenFileIs27BytesAndReadsBack) {
    cGameSettings::COMBAT_INVERTAIM = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.3f;
    cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow = 2;
    cGUI_UserScale::mTargetScale = 0.8f;
    cConfigManager::mHasShownNews_1 = true;
    ASSERT_TRUE(cConfigManager::saveConfig());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(pf::Files::readAllBytes(cConfigManager::getPath() + cConfigManager::CONFIG_FILENAME, bytes));
    EXPECT_EQ(bytes.size(), 27u);
    // Music 0.3, scale 0.8 and the news flag in Settings already equal what was set above. The
    // other fields must be given the game's defaults here, because the test left those settings
    // alone.
    Settings want;
    want.cameraShake = want.vibration = want.floatingThumbsticks = true;
    want.invertAim = true;
    want.sfx = 0.85f;
    want.batterySaver = false;
    want.imported = true;
    want.reviewsLeft = 2;
    // Comparing with the bytes laid out by hand ties the writer to the version 11 layout, field
    // order included.
    EXPECT_EQ(bytes, settingsFile(11, want));

    cConfigManager::resetAllForTest();
    ASSERT_TRUE(cConfigManager::loadConfig());
    EXPECT_TRUE(cGameSettings::COMBAT_INVERTAIM);
    EXPECT_FLOAT_EQ(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.3f);
    EXPECT_EQ(cWindow_MainMenu_GameSaveSlots::mReviewBeg_TimesLeftToShow, 2);
    EXPECT_FLOAT_EQ(cGUI_UserScale::mTargetScale, 0.8f);
    EXPECT_TRUE(cConfigManager::mHasShownNews_1);
}

TEST_F(ConfigManagerTest, AFailedWriteLogsAndKeepsTheOldFile) {
    writeFile(settingsFile(9));
    // A folder where the file's temporary sibling must go makes the write fail.
    std::filesystem::path blocked = mDir / "blocked";
    // The folder takes the settings file's own name, so that name is no longer free for a file
    // inside blocked.
    std::filesystem::create_directories(blocked / cConfigManager::CONFIG_FILENAME);
    pf::Files::setDataDir(blocked.string());
    testsupport::LogCapture log;
    EXPECT_FALSE(cConfigManager::saveConfig());
    bool named = false;
    // Other lines may be logged along the way, so it is enough that one of them starts with the
    // save error.
    for (const auto& l : log.lines)
        named |= l.second.rfind("Save config failed! Exception: ", 0) == 0;
    EXPECT_TRUE(named);
    // The version 9 file lies in mDir, so the data folder must point there again before it is read
    // back.
    pf::Files::setDataDir(mDir.string());
    std::vector<uint8_t> onDisk;
    ASSERT_TRUE(pf::Files::readAllBytes(cConfigManager::getPath() + cConfigManager::CONFIG_FILENAME, onDisk));
    EXPECT_EQ(onDisk, settingsFile(9));
}

} // namespace
