#include "platform/App.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the real executable headless; returns its exit status (or -1).
int runGame(const std::string& args) {
    std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless " + args + " 2>/dev/null";
    int rc = std::system(cmd.c_str());
    return rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

fs::path freshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / name;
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
        double update = -1, render = -1;
        char state[32] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf %31s", &frame, &update, &render, state), 4) << line;
        EXPECT_EQ(frame, lines);
        // The run opens on the splash scene, whose state takes over from the first frame.
        EXPECT_STREQ(state, "splash") << line;
        EXPECT_GE(update, 0);
        EXPECT_GE(render, 0);
        ++lines;
    }
    EXPECT_EQ(lines, 12);
}

TEST(AppRun, BadOptionsExitNonZeroAndHelpExitsZero) {
    EXPECT_EQ(runGame("--help >/dev/null"), 0);
    EXPECT_NE(runGame("--frames 1 --platform console"), 0);
    EXPECT_NE(runGame("--frames 1 --screenshot nocolon.png"), 0);
    EXPECT_NE(runGame("--frames 1 --no-such-option"), 0);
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
