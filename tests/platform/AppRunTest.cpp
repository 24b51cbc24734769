#include "platform/App.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/MenuRoad.h"

namespace fs = std::filesystem;

namespace {

// Runs the real executable headless; returns its exit status (or -1).
int runGame(const std::string& args) {
    std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless " + args + " 2>/dev/null";
    int rc = std::system(cmd.c_str());
    return rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

fs::path freshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(AppRun, HeadlessFramesScreenshotAndFrameTimes) {
    fs::path dir = freshDir("lorwyck_apprun_test");
    fs::path shot = dir / "shot.png";
    fs::path times = dir / "times.txt";
    ASSERT_EQ(runGame("--frames 12 --data-dir " + dir.string() + " --screenshot 5:" + shot.string() +
                      " --log-frame-times " + times.string()),
              0);
    ASSERT_TRUE(fs::exists(shot));
    std::ifstream png(shot, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    std::ifstream in(times);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        int frame = -1;
        double update = -1, render = -1, ui = -1;
        char state[32] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf %31s %lf", &frame, &update, &render, state, &ui), 5) << line;
        // The UI's milliseconds are a part of the render's.
        EXPECT_GE(ui, 0) << line;
        EXPECT_LE(ui, render + 0.001) << line;
        EXPECT_EQ(frame, lines);
        // The run opens on the splash scene, whose state takes over from the first frame.
        EXPECT_STREQ(state, "splash") << line;
        EXPECT_GE(update, 0);
        EXPECT_GE(render, 0);
        ++lines;
    }
    EXPECT_EQ(lines, 12);
}

// A frame that takes a save says so after its figures, so a reader finds what the save cost: the new game's
// first save in the main menu and a quick save in the game, each on one frame, the other frames unmarked.
TEST(AppRun, TheFramesThatTakeASaveAreMarkedInTheFrameTimes) {
    fs::path dir = freshDir("lorwyck_apprun_save_marks");
    const fs::path script = dir / "input.txt";
    std::ofstream(script) << testsupport::menuRoad_ThenInGame("400 key down F5\n402 key up F5\n");
    const fs::path times = dir / "times.txt", log = dir / "log.txt";
    ASSERT_EQ(runGame("--frames 620 --data-dir " + (dir / "data").string() + " --input-script " + script.string() +
                      " --log " + log.string() + " --log-frame-times " + times.string()),
              0);
    std::ifstream logIn(log);
    const std::string logText{std::istreambuf_iterator<char>(logIn), std::istreambuf_iterator<char>()};
    size_t saves = 0;
    for (size_t at = logText.find("filename="); at != std::string::npos; at = logText.find("filename=", at + 1))
        ++saves;
    ASSERT_EQ(saves, 2u) << "the new game's save and the quick save";

    std::ifstream in(times);
    std::string line;
    std::vector<std::string> markedStates;
    while (std::getline(in, line)) {
        int frame = -1;
        double update = -1, render = -1, ui = -1;
        char state[32] = {}, marks[64] = {};
        const int fields =
            std::sscanf(line.c_str(), "%d %lf %lf %31s %lf %63s", &frame, &update, &render, state, &ui, marks);
        ASSERT_GE(fields, 5) << line;
        if (fields == 6) {
            EXPECT_STREQ(marks, "save") << line;
            markedStates.push_back(state);
        }
    }
    EXPECT_EQ(markedStates, (std::vector<std::string>{"mainmenu", "game"}));
}

TEST(AppRun, BadOptionsExitNonZeroAndHelpExitsZero) {
    EXPECT_EQ(runGame("--help >/dev/null"), 0);
    EXPECT_NE(runGame("--frames 1 --platform console"), 0);
    EXPECT_NE(runGame("--frames 1 --screenshot nocolon.png"), 0);
    EXPECT_NE(runGame("--frames 1 --no-such-option"), 0);
}

// Values the options cannot hold are refused, not cut: a frame past int, a seed past 32 bits, frames below 0, a
// crowd of nobody or of more than the pools are made for.
TEST(AppRun, OptionValuesOutOfRangeAreRefused) {
    const char* refused[] = {"--frames -1",
                             "--frames 1 --seed 4294967296",
                             "--frames 1 --seed -2147483649",
                             "--frames 1 --screenshot 4294967301:x.png",
                             "--frames 1 --screenshot 99999999999999999999:x.png",
                             "--frames 1 --screenshot 5:",
                             "--frames 1 --new-game-start nan,3,0",
                             "--frames 1 --crowd 0",
                             "--frames 1 --crowd 401",
                             "--frames 1 --crowd lots",
                             "--frames 1 --crowd 12x"};
    for (const char* args : refused)
        EXPECT_EQ(runGame(args), 2) << args;
    EXPECT_EQ(runGame("--frames 1 --seed 4294967295"), 0) << "the largest 32-bit seed is a seed";
}

// A screenshot, log or frame-time file that cannot be written says so and the run does not end in success.
TEST(AppRun, OutputsThatCannotBeWrittenSaySoAndFailTheRun) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const fs::path dir = freshDir("lorwyck_apprun_full");
    const std::string err = (dir / "err.txt").string();
    struct Case {
        std::string args;
        const char* said;
    } cases[] = {
        {"--screenshot 5:/dev/full", "screenshot \"/dev/full\" could not be written"},
        {"--log /dev/full", "the log file \"/dev/full\" cannot be written"},
        {"--log-frame-times /dev/full", "Cannot write the frame-time log \"/dev/full\""},
    };
    for (const Case& c : cases) {
        const std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless --frames 8 --data-dir " + dir.string() +
                                " " + c.args + " 2>" + err;
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc)) << c.args;
        EXPECT_EQ(WEXITSTATUS(rc), pf::App::OutputFailedExitCode) << c.args;
        std::ifstream in(err);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(text.find(c.said), std::string::npos) << c.args << ":\n" << text;
        EXPECT_EQ(text.find("written to \"/dev/full\""), std::string::npos) << c.args;
    }
}

// A named pipe as the input script would block in open for ever; it is refused before the run starts.
TEST(AppRun, AnInputScriptThatIsNotAPlainFileIsRefused) {
    const fs::path dir = freshDir("lorwyck_apprun_fifo");
    const std::string fifo = (dir / "script.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int rc = std::system(("timeout 60 " + std::string(LORWYCK_GAME_EXE) +
                                " --headless --frames 5 --input-script " + fifo + " 2>/dev/null")
                                   .c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 3) << "refused, not timed out (124)";
}

// The --log file holds the run from its very first line: the same lines, in the same order, as standard error.
TEST(AppRun, TheLogFileHoldsTheRunFromItsFirstLine) {
    const fs::path dir = freshDir("lorwyck_apprun_log");
    const std::string log = (dir / "run.log").string(), err = (dir / "err.txt").string();
    const std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless --frames 30 --data-dir " + dir.string() +
                            " --log " + log + " 2>" + err;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto lines = [](const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    };
    const auto logged = lines(log), shown = lines(err);
    ASSERT_FALSE(logged.empty());
    ASSERT_GE(shown.size(), logged.size());
    for (size_t i = 0; i < logged.size(); i++)
        ASSERT_EQ(logged[i], shown[i]) << "line " << i;
}

// Without --headless and without a display the game says so in one line and does not start.
TEST(AppRun, NoDisplayWithoutHeadlessIsOneLineAndAFailure) {
    const fs::path dir = freshDir("lorwyck_apprun_nodisplay");
    const std::string err = (dir / "err.txt").string();
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                            std::string(LORWYCK_GAME_EXE) + " --frames 5 --data-dir " + dir.string() + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_NE(WEXITSTATUS(rc), 0);
    std::ifstream in(err);
    std::vector<std::string> shown;
    for (std::string l; std::getline(in, l);)
        shown.push_back(l);
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "" : shown.back());
    EXPECT_NE(shown[0].find("--headless"), std::string::npos) << shown[0];
}

TEST(AppRun, CommandLineParsing) {
    const char* argv[] = {"lorwyck", "--headless", "--frames", "30",         "--screenshot", "7:out.png",   "--seed",
                          "42",      "--platform", "phone",    "--data-dir", "/tmp/d",       "--resources", "/tmp/r"};
    pf::CommandLine cl = pf::parseCommandLineFull(int(std::size(argv)), const_cast<char**>(argv));
    ASSERT_FALSE(cl.exit);
    const pf::AppOptions& o = cl.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshotFrame, 7);
    EXPECT_EQ(o.screenshotFile, "out.png");
    EXPECT_TRUE(o.seedSet);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.phone);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.resourcesDir, "/tmp/r");

    const char* bare[] = {"lorwyck"};
    pf::CommandLine d = pf::parseCommandLineFull(1, const_cast<char**>(bare));
    EXPECT_FALSE(d.options.headless);
    EXPECT_EQ(d.options.frames, -1);
    EXPECT_FALSE(d.options.seedSet);
    // Resources default to the folder next to the executable.
    EXPECT_EQ(d.options.resourcesDir, pf::executableDir() + "/resources");
}
