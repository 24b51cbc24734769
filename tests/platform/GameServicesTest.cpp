#include <gtest/gtest.h>

#include <filesystem>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"

using namespace pf;

namespace {
std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
} // namespace

TEST(LocalGameServices, SignedOutCallsFail) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path);
    LogCapture log;
    std::vector<uint8_t> out;
    EXPECT_FALSE(gs.isSignedIn());
    EXPECT_FALSE(gs.writeSavedGame("slot0", bytes("x"), "", 0, {}));
    EXPECT_FALSE(gs.readSavedGame("slot0", out));
    EXPECT_TRUE(gs.listSavedGames().empty());
    EXPECT_FALSE(gs.reportAchievement("ach"));
    EXPECT_FALSE(Files::exists(tmp / "CloudSaves"));
    EXPECT_TRUE(gs.signIn());
    EXPECT_TRUE(gs.isSignedIn());
}

TEST(LocalGameServices, SavedGamesRoundTrip) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    ASSERT_TRUE(gs.writeSavedGame("slot1", bytes("second"), "Day 3", 3600.5, bytes("PNG")));
    ASSERT_TRUE(gs.writeSavedGame("slot0", bytes("first"), "Day 1 — 第一天", 12, {}));
    ASSERT_TRUE(gs.writeSavedGame("slot0", bytes("first again"), "Day 2", 20, {}));

    std::vector<uint8_t> out;
    ASSERT_TRUE(gs.readSavedGame("slot0", out));
    EXPECT_EQ(out, bytes("first again"));
    auto list = gs.listSavedGames();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "slot0");
    EXPECT_EQ(list[0].description, "Day 2");
    EXPECT_EQ(list[0].playedSeconds, 20);
    EXPECT_EQ(list[0].size, 11u);
    EXPECT_FALSE(list[0].hasCover);
    EXPECT_EQ(list[1].name, "slot1");
    EXPECT_TRUE(list[1].hasCover);
    EXPECT_EQ(list[1].playedSeconds, 3600.5);

    ASSERT_TRUE(gs.deleteSavedGame("slot1"));
    EXPECT_EQ(gs.listSavedGames().size(), 1u);
    LogCapture log;
    EXPECT_FALSE(gs.readSavedGame("slot1", out));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LocalGameServices, NamesStayInsideTheirFolderAndNeverCollide) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    const std::string names[] = {"../../escape", "a/b", "a_b", "/abs", "", "..", "名字"};
    for (const std::string& n : names)
        ASSERT_TRUE(gs.writeSavedGame(n, bytes("data:" + n), "", 0, {})) << n;
    // Everything landed inside CloudSaves, one record per name.
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(tmp.path)) {
        if (!e.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(e.path().parent_path().filename(), "CloudSaves") << e.path();
    }
    EXPECT_EQ(files, 2 * std::size(names));
    for (const std::string& n : names) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(gs.readSavedGame(n, out)) << n;
        EXPECT_EQ(out, bytes("data:" + n));
    }
    EXPECT_EQ(gs.listSavedGames().size(), std::size(names));
    EXPECT_EQ(LocalGameServices::safeFileName("slot_0-A"), "slot_0-A"); // plain names stay readable
}

TEST(LocalGameServices, AchievementsReportedOnceEach) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    EXPECT_TRUE(gs.reportAchievement("ACH_WIN"));
    EXPECT_TRUE(gs.reportAchievement("ACH_FISH"));
    EXPECT_TRUE(gs.reportAchievement("ACH_WIN"));
    EXPECT_EQ(gs.reportedAchievements(), (std::vector<std::string>{"ACH_FISH", "ACH_WIN"}));
    EXPECT_TRUE(Files::isFolder(tmp / "Achievements"));
}

TEST(LocalGameServices, CorruptRecordIsSkippedWithOneWarning) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    ASSERT_TRUE(gs.writeSavedGame("good", bytes("g"), "", 0, {}));
    ASSERT_TRUE(Files::writeTextAtomic(tmp / "CloudSaves/bad.json", "{not json"));
    LogCapture log;
    auto list = gs.listSavedGames();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "good");
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}
