#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/Files.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using pf::Files;

namespace {

// Sets or clears environment variables for one test and puts the old values back.
struct EnvGuard {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
};

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string contents(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Files::readText(path, text)) << path;
    return text;
}

// Only the target itself (no leftover temporary file) may be in the folder.
std::vector<std::string> entries(const std::string& folder) {
    return Files::list(folder);
}

class FilesTest : public ::testing::Test {
protected:
    TempFolder tmp;
    void SetUp() override { Files::setDataDir(tmp.path); }
    void TearDown() override { Files::setDataDir(""); }
};

} // namespace

TEST(FilesDataDir, FirstMatchWinsInOrder) {
    EnvGuard env;
    env.set("HOME", "/home/tester");
    struct Case {
        const char* overrideDir;
        const char* lorwyck;
        const char* xdg;
        const char* want;
    } cases[] = {
        {"/tmp/given", "/tmp/env", "/tmp/xdg", "/tmp/given"},
        {"", "/tmp/env/", "/tmp/xdg", "/tmp/env"},
        {"", nullptr, "/tmp/xdg", "/tmp/xdg/lorwyck"},
        {"", "", "", "/home/tester/.local/share/lorwyck"}, // empty variables count as unset
        {"", nullptr, nullptr, "/home/tester/.local/share/lorwyck"},
    };
    for (const Case& c : cases) {
        env.set("LORWYCK_DATA_DIR", c.lorwyck);
        env.set("XDG_DATA_HOME", c.xdg);
        Files::setDataDir(c.overrideDir);
        EXPECT_EQ(Files::dataDir(), c.want) << "override \"" << c.overrideDir << "\"";
    }
    Files::setDataDir("");
}

TEST(FilesDataDir, RelativeDataDirBecomesAbsolute) {
    Files::setDataDir("some/rel");
    EXPECT_EQ(Files::dataDir(), (fs::current_path() / "some/rel").string());
    Files::setDataDir("");
}

TEST_F(FilesTest, RelativePathsLiveInTheDataFolder) {
    ASSERT_TRUE(Files::writeTextAtomic("Saves/slot0.txt", "hello"));
    EXPECT_TRUE(fs::is_regular_file(tmp / "Saves/slot0.txt"));
    EXPECT_TRUE(Files::exists("Saves/slot0.txt"));
    EXPECT_TRUE(Files::exists(tmp / "Saves/slot0.txt"));
    EXPECT_EQ(contents("Saves/slot0.txt"), "hello");
    EXPECT_EQ(Files::dataPath("Saves"), tmp / "Saves");
}

TEST_F(FilesTest, FolderMoveRemove) {
    ASSERT_TRUE(Files::createFolder("a/b/c"));
    EXPECT_TRUE(Files::isFolder("a/b/c"));
    EXPECT_TRUE(Files::createFolder("a/b/c")); // already there is fine
    ASSERT_TRUE(Files::writeTextAtomic("a/b/c/f.txt", "1"));
    ASSERT_TRUE(Files::writeTextAtomic("a/g.txt", "2"));

    ASSERT_TRUE(Files::move("a/g.txt", "a/b/c/f.txt")); // replaces the target
    EXPECT_FALSE(Files::exists("a/g.txt"));
    EXPECT_EQ(contents("a/b/c/f.txt"), "2");

    ASSERT_TRUE(Files::remove("a"));
    EXPECT_FALSE(Files::exists("a"));
    EXPECT_TRUE(Files::remove("never-there"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Files::move("missing", "elsewhere"));
    EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
}

TEST_F(FilesTest, CreateFolderOverAFileFails) {
    ASSERT_TRUE(Files::writeTextAtomic("file", "x"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Files::createFolder("file/sub"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// A folder that cannot even be stat'ed (here a path past PATH_MAX; a parent without search permission is the
// same failure for a user that is not root) is refused with one line, never thrown out of the caller.
TEST_F(FilesTest, CreateFolderThatCannotBeStatedFailsWithOneLine) {
    std::string deep;
    while (deep.size() < 5000)
        deep += std::string(200, 'd') + "/";
    testsupport::LogCapture log;
    EXPECT_FALSE(Files::createFolder(deep + "SaveData"));
    EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
    EXPECT_FALSE(Files::isFolder(deep + "SaveData"));
    EXPECT_FALSE(Files::writeTextAtomic(deep + "SaveData/slot.txt", "x"));
}

TEST_F(FilesTest, ReadMissingIsQuietAndLeavesOutputAlone) {
    testsupport::LogCapture log;
    std::vector<uint8_t> out = {1, 2, 3};
    EXPECT_FALSE(Files::readAllBytes("nope.bytes", out));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FilesTest, AtomicWriteReplacesAndRoundTripsBinary) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(uint8_t(i * 7));
    ASSERT_TRUE(Files::writeAllBytesAtomic("f.bytes", bytesOf("old")));
    ASSERT_TRUE(Files::writeAllBytesAtomic("f.bytes", bytes));
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::readAllBytes("f.bytes", back));
    EXPECT_EQ(back, bytes);
    ASSERT_TRUE(Files::writeAllBytesAtomic("empty.bytes", std::vector<uint8_t>{}));
    ASSERT_TRUE(Files::readAllBytes("empty.bytes", back));
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"empty.bytes", "f.bytes"}));
}

// The folder flush after the rename runs off the writer's path. Waiting for it returns once it landed, and a
// process forked while the flusher runs (the save kill harness forks its drivers) still writes and waits
// without the parent's flusher.
TEST_F(FilesTest, FolderFlushesFinishAndAForkedChildWritesWithoutTheParentsFlusher) {
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(Files::writeAllBytesAtomic("sub" + std::to_string(i % 3) + "/f.bytes", bytesOf(std::to_string(i))));
    Files::waitForFolderFlushes();
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::readAllBytes("sub1/f.bytes", back));
    EXPECT_EQ(back, bytesOf("19"));
    ASSERT_TRUE(Files::writeAllBytesAtomic("parent.bytes", bytesOf("p")));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool ok = true;
        for (int i = 0; i < 5; ++i)
            ok = ok && Files::writeAllBytesAtomic("child.bytes", bytesOf("c" + std::to_string(i)));
        Files::waitForFolderFlushes();
        ::_exit(ok ? 0 : 1);
    }
    int status = -1;
    for (int waited = 0; waited < 1000 && ::waitpid(pid, &status, WNOHANG) == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung on the parent's flusher";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(Files::readAllBytes("child.bytes", back));
    EXPECT_EQ(back, bytesOf("c4"));
    Files::waitForFolderFlushes();
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    // The write runs out of room part way (a file-size limit works even for root, where permissions do not):
    // the old file must survive whole and no temporary may be left behind.
    ASSERT_TRUE(Files::writeTextAtomic("settings.txt", "the old settings"));
    std::vector<uint8_t> big(64 * 1024, 'n');

    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok;
    {
        testsupport::LogCapture log;
        ok = Files::writeAllBytesAtomic("settings.txt", big);
        EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(contents("settings.txt"), "the old settings");
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"settings.txt"}));
}

TEST_F(FilesTest, WriteOntoAFolderFailsAndKeepsIt) {
    ASSERT_TRUE(Files::writeTextAtomic("slot/inner.txt", "keep me"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Files::writeTextAtomic("slot", "new"));
    EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
    EXPECT_TRUE(Files::isFolder("slot"));
    EXPECT_EQ(contents("slot/inner.txt"), "keep me");
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"slot"}));
}

TEST_F(FilesTest, WriteUnderAFileFails) {
    ASSERT_TRUE(Files::writeTextAtomic("plain", "x"));
    testsupport::LogCapture log;
    EXPECT_FALSE(Files::writeTextAtomic("plain/child.txt", "y"));
    EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
    EXPECT_EQ(contents("plain"), "x");
}

// Writes handed to the background writer land in order, newest bytes winning; every reader of a target (read,
// exists, list, move, remove) waits for its write, so it never sees the old bytes or a temporary file.
TEST_F(FilesTest, BackgroundWritesLandInOrderAndEveryReaderSeesTheNewestBytes) {
    std::vector<uint8_t> big(3 * 1024 * 1024);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 13);
    std::vector<Files::WriteTicket> tickets;
    for (int i = 0; i < 6; ++i)
        tickets.push_back(Files::writeAllBytesAtomicLater("slot" + std::to_string(i % 2) + ".bytes",
                                                          i == 4 ? big : bytesOf("v" + std::to_string(i))));
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::readAllBytes("slot0.bytes", back));
    EXPECT_EQ(back, big);
    EXPECT_EQ(contents("slot1.bytes"), "v5");
    for (Files::WriteTicket t : tickets)
        EXPECT_EQ(Files::waitForWrite(t), Files::WriteState::Written);
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"slot0.bytes", "slot1.bytes"}));

    // Each kind of reader, straight after a write it must wait for.
    Files::writeAllBytesAtomicLater("sub/a.bytes", big);
    EXPECT_TRUE(Files::exists("sub/a.bytes"));
    Files::writeAllBytesAtomicLater("sub/b.bytes", big);
    EXPECT_EQ(Files::list("sub"), (std::vector<std::string>{"a.bytes", "b.bytes"}));
    Files::writeAllBytesAtomicLater("sub/a.bytes", bytesOf("moved"));
    ASSERT_TRUE(Files::move("sub/a.bytes", "c.bytes"));
    EXPECT_EQ(contents("c.bytes"), "moved");
    Files::writeAllBytesAtomicLater("sub/b.bytes", big);
    ASSERT_TRUE(Files::remove("sub"));
    EXPECT_FALSE(Files::exists("sub"));
    Files::waitForWrites();
    EXPECT_FALSE(Files::exists("sub")) << "a removed folder does not come back with a late write";
}

// A failed background write keeps the old file, and its one line is logged on the thread that asks.
TEST_F(FilesTest, AFailedBackgroundWriteKeepsTheOldFileAndIsLoggedWhenAskedFor) {
    ASSERT_TRUE(Files::writeTextAtomic("slot/inner.txt", "keep me"));
    testsupport::LogCapture log;
    const Files::WriteTicket t = Files::writeAllBytesAtomicLater("slot", bytesOf("new"));
    const Files::WriteTicket after = Files::writeAllBytesAtomicLater("other.txt", bytesOf("fine"));
    EXPECT_EQ(Files::waitForWrite(after), Files::WriteState::Written);
    EXPECT_EQ(Files::waitForWrite(t), Files::WriteState::Failed);
    EXPECT_EQ(Files::writeState(t), Files::WriteState::Failed);
    EXPECT_EQ(log.countHolding("the old file is kept"), 1u) << "once, whoever asks first";
    EXPECT_EQ(log.count(pf::LogLevel::Error), 1u);
    EXPECT_TRUE(Files::isFolder("slot"));
    EXPECT_EQ(contents("slot/inner.txt"), "keep me");
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"other.txt", "slot"}));
}

// Bytes made on the writer's thread: made after the caller has moved on, written like any others; a build that
// throws fails its write as a full disk would, with one line, the old file kept and the next write unharmed.
TEST_F(FilesTest, BytesBuiltOnTheWritersThreadLandAndABuildThatThrowsKeepsTheOldFile) {
    ASSERT_TRUE(Files::writeTextAtomic("slot.bytes", "old"));
    testsupport::LogCapture log;
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id builtOn = caller;
    const Files::WriteTicket built = Files::buildAndWriteAllBytesAtomicLater("slot.bytes", [&builtOn] {
        builtOn = std::this_thread::get_id();
        return bytesOf("made later");
    });
    ASSERT_EQ(Files::waitForWrite(built), Files::WriteState::Written);
    EXPECT_NE(builtOn, caller);
    EXPECT_EQ(contents("slot.bytes"), "made later");

    const Files::WriteTicket thrown = Files::buildAndWriteAllBytesAtomicLater(
        "slot.bytes", []() -> std::vector<uint8_t> { throw std::length_error("no room for the record"); });
    const Files::WriteTicket after = Files::writeAllBytesAtomicLater("other.txt", bytesOf("fine"));
    EXPECT_EQ(Files::waitForWrite(thrown), Files::WriteState::Failed);
    EXPECT_EQ(Files::waitForWrite(after), Files::WriteState::Written);
    EXPECT_EQ(log.countHolding("cannot build the bytes of"), 1u);
    EXPECT_EQ(log.countHolding("no room for the record"), 1u);
    EXPECT_EQ(contents("slot.bytes"), "made later");
    EXPECT_EQ(entries(tmp.path), (std::vector<std::string>{"other.txt", "slot.bytes"}));
}

// The kill harness forks drivers from a process whose writer has started: the child gets a writer of its own,
// since the parent's worker thread does not exist in it. The parent's writer and folder flusher are let settle
// into their waits before the fork: a fork while another thread is inside the sanitizer's allocator leaves that
// allocator's lock held in the child.
TEST_F(FilesTest, AForkedChildWritesInTheBackgroundWithoutTheParentsWriter) {
    std::vector<uint8_t> big(4 * 1024 * 1024, 7);
    ASSERT_EQ(Files::waitForWrite(Files::writeAllBytesAtomicLater("parent.bytes", big)), Files::WriteState::Written);
    Files::waitForWrites();
    Files::waitForFolderFlushes();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool ok = true;
        for (int i = 0; i < 5; ++i)
            ok = ok && Files::waitForWrite(Files::writeAllBytesAtomicLater(
                           "child.bytes", bytesOf("c" + std::to_string(i)))) == Files::WriteState::Written;
        Files::waitForFolderFlushes();
        ::_exit(ok ? 0 : 1);
    }
    int status = -1;
    for (int waited = 0; waited < 1000 && ::waitpid(pid, &status, WNOHANG) == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung on the parent's writer";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents("child.bytes"), "c4");
    std::vector<uint8_t> back;
    ASSERT_TRUE(Files::readAllBytes("parent.bytes", back));
    EXPECT_EQ(back, big);
}

// A mapped file shows the file's bytes and lets them go on close; a missing file, a folder and an empty file open
// as nothing, quietly, and leave the mapping empty rather than holding the file opened before.
TEST_F(FilesTest, MappedFilesShowTheBytesAndRefuseWhatHasNone) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 9000; ++i)
        bytes.push_back(uint8_t(i * 13));
    ASSERT_TRUE(Files::writeAllBytesAtomic(tmp / "font.ttc", bytes));
    ASSERT_TRUE(Files::writeAllBytesAtomic(tmp / "empty.ttc", std::vector<uint8_t>{}));
    testsupport::LogCapture log;
    pf::MappedFile file;
    ASSERT_TRUE(file.open(tmp / "font.ttc"));
    EXPECT_TRUE(file.mapped());
    EXPECT_EQ(std::vector<uint8_t>(file.data(), file.data() + file.size()), bytes);
    for (const std::string& none : {tmp / "missing.ttc", tmp.path, tmp / "empty.ttc"}) {
        SCOPED_TRACE(none);
        ASSERT_TRUE(file.open(tmp / "font.ttc"));
        EXPECT_FALSE(file.open(none));
        EXPECT_TRUE(file.empty());
        EXPECT_FALSE(file.mapped());
    }
    ASSERT_TRUE(file.open(tmp / "font.ttc"));
    file.close();
    EXPECT_TRUE(file.empty());
    EXPECT_TRUE(log.lines.empty());
}
