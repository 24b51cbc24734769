/*
 * Exercises LocalGameServices, which keeps saved games and achievements as files under one folder,
 * here a TempFolder per test. Calls come in two styles: some return their result at once, others
 * take a callback and are answered from a later pump(). A saved-game commit also waits for the
 * background writer, so its tests alternate Files::waitForWrites() with pump(). Several tests
 * reach around the service and plant files in CloudSaves to show how it copes with damaged records
 * or blocked names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/LocalGameServices.h"
#include "support/LogCapture.h"

using namespace pf;

namespace {
// Copies the characters without a terminator, so "first again" becomes 11 bytes, the size the
// round-trip test expects.
std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
} // namespace

TEST(LocalGameServices, SignedOutCallsFail) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path);
    testsupport::LogCapture log;
    std::vector<uint8_t> out;
    // Without the second constructor argument the service starts signed out; the other tests pass
    // true to start signed in.
    EXPECT_FALSE(gs.isSignedIn());
    EXPECT_FALSE(gs.writeSavedGame("slot0", bytes("x"), "", 0, {}));
    EXPECT_FALSE(gs.readSavedGame("slot0", out));
    EXPECT_TRUE(gs.listSavedGames().empty());
    EXPECT_FALSE(gs.reportAchievement("ach"));
    // A refused write must leave no trace on disk, not even the folder it would have used.
    EXPECT_FALSE(Files::exists(tmp / "CloudSaves"));
    bool answered = false;
    gs.signIn(false, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(gs.isSignedIn()) << "the answer comes between frames, not inside the call";
    gs.pump();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(gs.isSignedIn());
}

TEST(LocalGameServices, SavedGamesRoundTrip) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // slot1 is written before slot0, yet the list below must start with slot0, so listing does not
    // follow the order of writing.
    ASSERT_TRUE(gs.writeSavedGame("slot1", bytes("second"), "Day 3", 3600.5, bytes("PNG")));
    ASSERT_TRUE(gs.writeSavedGame("slot0", bytes("first"), "Day 1 — 第一天", 12, {}));
    // Writing a name again replaces data and record together: the list must show "Day 2" and 20
    // seconds, not 12, and still hold one slot0.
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
    // Empty cover bytes at the write mean no cover; slot1 passed some and reports one.
    EXPECT_FALSE(list[0].hasCover);
    EXPECT_EQ(list[1].name, "slot1");
    EXPECT_TRUE(list[1].hasCover);
    EXPECT_EQ(list[1].playedSeconds, 3600.5);

    ASSERT_TRUE(gs.deleteSavedGame("slot1"));
    EXPECT_EQ(gs.listSavedGames().size(), 1u);
    // The capture starts only now, so the single line it must hold comes from reading the deleted
    // game.
    testsupport::LogCapture log;
    EXPECT_FALSE(gs.readSavedGame("slot1", out));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LocalGameServices, NamesStayInsideTheirFolderAndNeverCollide) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // Names that are awkward as file names: some climb out of the folder or are absolute, "a/b"
    // and "a_b" would meet if a slash simply became an underscore, and others are empty, dots only
    // or not ASCII.
    const std::string names[] = {"../../escape", "a/b", "a_b", "/abs", "", "..", "名字"};
    for (const std::string& n : names)
        ASSERT_TRUE(gs.writeSavedGame(n, bytes("data:" + n), "", 0, {})) << n;
    // Everything landed inside CloudSaves, one record per name.
    size_t files = 0;
    // The walk covers the whole temp folder, so a file in a stray subfolder fails the parent
    // check. A file that escaped the folder is not seen here, but then the count below falls
    // short.
    for (auto& e : std::filesystem::recursive_directory_iterator(tmp.path)) {
        if (!e.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(e.path().parent_path().filename(), "CloudSaves") << e.path();
    }
    // A game without a cover takes two files, its data and its record, so 7 names give 14.
    EXPECT_EQ(files, 2 * std::size(names));
    for (const std::string& n : names) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(gs.readSavedGame(n, out)) << n;
        // The data contains the name, so if two names shared a file, the one written first would
        // read back the other's text.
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
    // Reporting the same achievement again succeeds but adds no second entry. The list below is
    // also in name order: ACH_FISH comes first although ACH_WIN was reported before it.
    EXPECT_TRUE(gs.reportAchievement("ACH_WIN"));
    EXPECT_EQ(gs.reportedAchievements(), (std::vector<std::string>{"ACH_FISH", "ACH_WIN"}));
    EXPECT_TRUE(Files::isFolder(tmp / "Achievements"));
}

TEST(LocalGameServices, CorruptRecordIsSkippedWithOneWarning) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    ASSERT_TRUE(gs.writeSavedGame("good", bytes("g"), "", 0, {}));
    // Planted beside the good record, so the listing has to get past a file that does not parse
    // and still return the other game.
    ASSERT_TRUE(Files::writeTextAtomic(tmp / "CloudSaves/bad.json", "{not json"));
    testsupport::LogCapture log;
    auto list = gs.listSavedGames();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "good");
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// Records live in a folder anyone can edit; a wrongly typed field must not abort the game at the next save.
TEST(LocalGameServices, WronglyTypedRecordIsSkippedAndTheGameSavesOver) {
    // Apart from the last, which is an array instead of an object, these are objects with one
    // field of the wrong type or a negative number where none makes sense. All of them parse as
    // JSON, so a syntax check alone would let them through.
    const char* records[] = {
        R"({"name": "slot0", "description": 5})",
        R"({"name": "slot0", "playedSeconds": "long"})",
        R"({"name": "slot0", "size": -3})",
        R"({"name": "slot0", "hasCover": "yes"})",
        R"({"name": "slot0", "playedSeconds": -1})",
        R"({"name": 7})",
        R"([1, 2])",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        // A fresh folder for each record keeps the counts of games and warnings independent of the
        // earlier rounds.
        TempFolder tmp;
        LocalGameServices gs(tmp.path, true);
        ASSERT_TRUE(gs.writeSavedGame("good", bytes("g"), "", 0, {}));
        ASSERT_TRUE(gs.writeSavedGame("slot0", bytes("kept"), "", 0, {}));
        // Only the record is overwritten. The data file next to it still holds "kept", which is
        // why the read below succeeds while savedGameInfo fails.
        ASSERT_TRUE(Files::writeTextAtomic(tmp / "CloudSaves/slot0.json", record));
        testsupport::LogCapture log;
        auto list = gs.listSavedGames();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].name, "good");
        EXPECT_EQ(log.count(LogLevel::Warning), 1u);
        SavedGameInfo info;
        EXPECT_FALSE(gs.savedGameInfo("slot0", info));
        std::vector<uint8_t> out;
        ASSERT_TRUE(gs.readSavedGame("slot0", out)) << "the data beside a bad record is not lost";
        EXPECT_EQ(out, bytes("kept"));
        // Saving over the bad record writes a good one, so the list grows from one game to two.
        ASSERT_TRUE(gs.writeSavedGame("slot0", bytes("new"), "Day 2", 5, {}));
        EXPECT_EQ(gs.listSavedGames().size(), 2u);
    }
}

// ---- The asynchronous calls ----

TEST(LocalGameServices, AnswersComeAfterTheirDelayInCallOrder) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // With a delay of 3, the first two pumps deliver nothing and the third delivers both "a" and
    // "b".
    gs.setDelayFrames(3);
    std::vector<std::string> order;
    gs.reportAchievement("a", 100.0, [&](bool ok) { order.push_back(ok ? "a" : "a-failed"); });
    gs.reportAchievement("b", 100.0, [&](bool ok) {
        order.push_back(ok ? "b" : "b-failed");
        // A call made inside an answer waits its own delay.
        gs.reportAchievement("c", 100.0, [&](bool) { order.push_back("c"); });
    });
    gs.pump();
    gs.pump();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(gs.reportedAchievements().empty()) << "the work is done when the answer is delivered";
    gs.pump();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    // "c" was requested during the third pump, so its own three frames end with the sixth.
    for (int i = 0; i < 3; i++)
        gs.pump();
    EXPECT_EQ(order.back(), "c");
    EXPECT_EQ(gs.pendingAnswers(), 0u);
}

TEST(LocalGameServices, ScriptedFailuresHitTheNextCallsOfTheirKindOnly) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // Each scripted failure is used up by one call of its kind: the first commit fails, the second
    // goes through, and the sign-in fails independently of both.
    gs.failNext(LocalGameServices::Op::Commit);
    gs.failNext(LocalGameServices::Op::SignIn);
    std::vector<bool> commits;
    // The tag comes back with the answer, so a caller can tell which request it belongs to.
    const ServiceRequestTag tag{1, "slot"};
    for (int i = 0; i < 2; i++)
        gs.commitSavedGame(tag, SavedGameInfo{"slot", ""}, {10.0 * (i + 1), "d", {}}, bytes("v" + std::to_string(i)),
                           [&](const ServiceRequestTag& t, bool ok) {
                               EXPECT_EQ(t, tag);
                               commits.push_back(ok);
                           });
    // Starts as true, so reading false later proves that the callback ran.
    bool signedIn = true;
    gs.signIn(true, [&](bool ok) { signedIn = ok; });
    gs.pump();
    // The commit's files are written off the frame: its answer comes once they landed.
    for (int i = 0; i < 10 && commits.size() < 2; i++) {
        // Waiting lets the writes finish and the pump then delivers their answers. The limit of
        // ten rounds turns a missing answer into a failed check instead of a hang.
        Files::waitForWrites();
        gs.pump();
    }
    EXPECT_EQ(commits, (std::vector<bool>{false, true}));
    EXPECT_FALSE(signedIn);
    EXPECT_FALSE(gs.isSignedIn()) << "a failed sign-in leaves the player signed out";
    std::vector<uint8_t> out;
    // The failed sign-in left the player signed out and reads need a sign-in, so this one must
    // succeed first. It also shows that a null callback is accepted.
    gs.signIn(true, nullptr);
    gs.pump();
    ASSERT_TRUE(gs.readSavedGame("slot", out));
    // The commit carrying "v0" was the one made to fail, so only "v1" reached the disk.
    EXPECT_EQ(out, bytes("v1"));
}

TEST(LocalGameServices, OpenKeepsTheVersionPlayedLongest) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // One case for each side winning and one tie at 70, where the player's own version is kept.
    struct Case {
        double mine, other;
        const char* want;
    } cases[] = {{100, 50, "mine"}, {50, 100, "other"}, {70, 70, "mine"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(gs.writeSavedGame("g", bytes("mine"), "", c.mine, {}));
        // Plants a second version under the same name; opening the game is what settles the
        // conflict.
        ASSERT_TRUE(gs.writeConflictingVersion("g", bytes("other"), "", c.other));
        SavedGameInfo opened;
        bool ok = false;
        gs.openSavedGame({2, "g"}, "g", [&](const ServiceRequestTag&, bool o, const SavedGameInfo& info) {
            ok = o;
            opened = info;
        });
        gs.pump();
        ASSERT_TRUE(ok);
        EXPECT_EQ(opened.playedSeconds, std::max(c.mine, c.other));
        std::vector<uint8_t> got;
        // Reads through the info that the open returned, so the bytes must belong to the version
        // whose played time won: 50 against 100 gives "other".
        gs.readSavedGame({2, "g"}, opened,
                         [&](const ServiceRequestTag&, bool, const std::vector<uint8_t>& b) { got = b; });
        gs.pump();
        EXPECT_EQ(got, bytes(c.want)) << c.mine << " against " << c.other;
        EXPECT_EQ(gs.listSavedGames().size(), 1u) << "the losing version is gone";
    }
}

TEST(LocalGameServices, ChooserShowsTheLongestPlayedFirstUpToItsLimit) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // g0 to g9 get 0 to 9 seconds, so the order by played time is the reverse of the order of
    // writing.
    for (int i = 0; i < 10; i++)
        ASSERT_TRUE(gs.writeSavedGame("g" + std::to_string(i), bytes("x"), "", double(i), {}));
    LocalGameServices::ChooserRequest shown;
    // Takes the place of the chooser window: it keeps the request for the checks below and answers
    // at once with the second game offered.
    gs.setChooserPresenter([&](const LocalGameServices::ChooserRequest& r, GameServices::ChooserCallback done) {
        shown = r;
        done(ChooserStatus::Selected, r.games[1]);
    });
    ChooserStatus status = ChooserStatus::Failed;
    std::string chosen;
    gs.showSavedGameChooser("Select saved game", 8, false, true, [&](ChooserStatus s, const SavedGameInfo& g) {
        status = s;
        chosen = g.name;
    });
    gs.pump();
    ASSERT_EQ(shown.games.size(), 8u);
    EXPECT_EQ(shown.games.front().name, "g9");
    // Eight games from g9 downward end at g2; g1 and g0 are cut. The second entry, picked by the
    // presenter, is g8.
    EXPECT_EQ(shown.games.back().name, "g2");
    EXPECT_TRUE(shown.allowDelete);
    EXPECT_EQ(status, ChooserStatus::Selected);
    EXPECT_EQ(chosen, "g8");

    // Signed out, the chooser fails without showing anything.
    gs.signOut();
    // Cleared so that a list still empty at the end proves the presenter was not called again.
    shown = {};
    gs.showSavedGameChooser("t", 8, false, true, [&](ChooserStatus s, const SavedGameInfo&) { status = s; });
    testsupport::LogCapture log;
    gs.pump();
    EXPECT_EQ(status, ChooserStatus::Failed);
    EXPECT_TRUE(shown.games.empty());
}

// A commit's files go to the background writer: the answer waits until they landed, and a write that cannot land
// answers false, keeps what was there and lists no record of the new game.
TEST(LocalGameServices, ACommitAnswersOnceItsFilesLandedAndAFailedWriteAnswersFalse) {
    TempFolder tmp;
    LocalGameServices gs(tmp.path, true);
    // An older version without a cover, so the commit has something to replace and the cover found
    // later can only come from it.
    ASSERT_TRUE(gs.writeSavedGame("slot", bytes("old"), "before", 1, {}));
    // The broken game's data cannot be renamed into place: a folder holds its name.
    std::filesystem::create_directories(tmp.path + "/CloudSaves/" + LocalGameServices::safeFileName("broken") +
                                        ".bytes/x");
    std::vector<std::pair<std::string, bool>> answers;
    for (const char* name : {"slot", "broken"})
        gs.commitSavedGame({1, name}, SavedGameInfo{name, ""}, {30, "after", bytes("PNG")}, bytes("new"),
                           [&](const ServiceRequestTag& t, bool ok) { answers.emplace_back(t.name, ok); });
    for (int i = 0; i < 10 && answers.size() < 2; i++) {
        Files::waitForWrites();
        gs.pump();
    }
    // Sorted by name, because the test does not depend on which commit is answered first.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"broken", false}, {"slot", true}}));
    std::vector<uint8_t> out;
    ASSERT_TRUE(gs.readSavedGame("slot", out));
    EXPECT_EQ(out, bytes("new"));
    SavedGameInfo info;
    ASSERT_TRUE(gs.savedGameInfo("slot", info));
    EXPECT_EQ(info.description, "after");
    EXPECT_TRUE(gs.readCover("slot", out));
    EXPECT_FALSE(gs.savedGameInfo("broken", info)) << "no record without its data";
}
