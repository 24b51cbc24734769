// The real executable, headless: what its screenshots show of the splash and the main menu, the way a
// scene opened directly goes through the splash, and a run without any resources.
#include <gtest/gtest.h>

#include "support/TextCount.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/cCoreScenes.h"
#include "platform/Texture32.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string log;
};

// Runs lorwyck --headless with the given options in a fresh data folder; the developer log comes back.
GameRun runGame(const TempFolder& dir, const std::string& args) {
    std::string logFile = dir / "log.txt";
    std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless --data-dir " + (dir / "data") + " " + args + " >" +
                      logFile + " 2>&1";
    GameRun r;
    int rc = std::system(cmd.c_str());
    r.exitCode = rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(logFile);
    r.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

std::shared_ptr<pf::Texture32> screenshot(const TempFolder& dir, int frame) {
    std::string file = dir / "shot.png";
    GameRun r =
        runGame(dir, "--frames " + std::to_string(frame + 1) + " --screenshot " + std::to_string(frame) + ":" + file);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return pf::Texture32::fromPng(png);
}

bool near(pf::Color32 a, pf::Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// Pixel (x, y) with y counted from the top, as the picture is seen.
pf::Color32 at(const pf::Texture32& t, int x, int y) {
    return t.storage()[size_t(y) * size_t(t.width()) + size_t(x)];
}

// The splash bar's own colours and the splash logo's backing.
constexpr pf::Color32 BarFill{120, 200, 255, 255};
constexpr pf::Color32 BarBack{40, 40, 48, 255};
// The title logo's letters.
constexpr pf::Color32 TitleLetters{247, 222, 60, 255};
constexpr pf::Color32 SplashLogo{24, 30, 52, 255};

using testsupport::count;

} // namespace

// One stage fills a tenth of the bar each frame; halfway through the stages the bar is part filled,
// the filled part on the left and the empty part right after it on the same pixel row.
TEST(HeadlessRun, SplashScreenshotShowsTheLoadingBarPartFilled) {
    TempFolder dir;
    auto shot = screenshot(dir, 27);
    ASSERT_TRUE(shot);
    int barRow = -1, filled = 0, empty = 0;
    for (int y = 0; y < shot->height() && barRow < 0; ++y) {
        int f = 0, e = 0, lastFill = -1, firstEmptyAfterFill = -1;
        for (int x = 0; x < shot->width(); ++x) {
            pf::Color32 c = at(*shot, x, y);
            if (near(c, BarFill)) {
                ++f;
                lastFill = x;
            } else if (near(c, BarBack)) {
                ++e;
                if (lastFill >= 0 && firstEmptyAfterFill < 0) firstEmptyAfterFill = x;
            }
        }
        if (f > 0 && firstEmptyAfterFill == lastFill + 1) {
            barRow = y;
            filled = f;
            empty = e;
        }
    }
    ASSERT_GE(barRow, 0) << "no pixel row shows the filled part of the bar next to its empty part";
    float part = float(filled) / float(filled + empty);
    EXPECT_GT(part, 0.2f) << filled << " filled, " << empty << " empty";
    EXPECT_LT(part, 0.8f) << filled << " filled, " << empty << " empty";
    // The loading message sits just above the bar while the stages run.
    int message = 0;
    for (int y = std::max(0, barRow - 60); y < barRow - 4; ++y)
        for (int x = 0; x < shot->width(); ++x) {
            pf::Color32 c = at(*shot, x, y);
            message += c.r > 150 && c.g > 150 && c.b > 150;
        }
    EXPECT_GT(message, 20) << "no loading message above the bar";
}

// Once the stages have run, the bar and its message fade out together while the logo stays: nothing of
// the group is left below the logo.
TEST(HeadlessRun, SplashLoadingGroupFadesOutBeforeTheLogo) {
    TempFolder dir;
    auto shot = screenshot(dir, 52);
    ASSERT_TRUE(shot);
    int logo = 0, lit = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) {
            pf::Color32 c = at(*shot, x, y);
            logo += near(c, SplashLogo);
            if (y > shot->height() * 4 / 5) lit += c.r > 8 || c.g > 8 || c.b > 8;
        }
    if (logo < 1000) GTEST_SKIP() << "the splash was already fading out on this machine";
    EXPECT_EQ(lit, 0) << "part of the loading group is still drawn";
}

// Loading ends about frame 33 after a fraction of a second of real time; the splash stays at full
// brightness for the rest of its 0.7 s instead of fading out at once. Frame 36 keeps the check clear
// of a slow machine, where the real loading time eats into the wait.
TEST(HeadlessRun, SplashWaitsOutItsMinimumTimeAfterLoading) {
    TempFolder dir;
    std::string file = dir / "shot.png";
    GameRun r = runGame(dir, "--frames 37 --screenshot 36:" + file);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    // The minimum time counts the loading's wall-clock time too: a machine that loads nearly as slowly as the
    // whole minimum (a loaded sanitizer build) has too little left to wait out by frame 36 to be seen.
    const std::string key = "new waiting time=";
    const size_t pos = r.log.find(key);
    ASSERT_NE(pos, std::string::npos) << r.log;
    if (std::stof(r.log.substr(pos + key.size())) < 0.2f)
        GTEST_SKIP() << "loading took nearly the splash's whole minimum time";
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto shot = pf::Texture32::fromPng(png);
    ASSERT_TRUE(shot);
    int logo = 0;
    for (pf::Color32 c : shot->storage())
        logo += near(c, SplashLogo);
    EXPECT_GT(logo, 1000) << "the splash is fading out before its minimum time";
}

TEST(HeadlessRun, MainMenuScreenshotShowsTheTitleOverTheBackdropAndNoBar) {
    TempFolder dir;
    auto shot = screenshot(dir, 180);
    ASSERT_TRUE(shot);
    int minX = shot->width(), maxX = -1, barPixels = 0, dark = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) {
            pf::Color32 c = at(*shot, x, y);
            barPixels += near(c, BarFill);
            dark += c.r < 4 && c.g < 4 && c.b < 4;
            if (!near(c, TitleLetters)) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    ASSERT_GE(maxX, 0) << "no title in the picture";
    EXPECT_EQ(barPixels, 0);
    EXPECT_NEAR(minX + maxX, shot->width() - 1, 6) << "the title is centred across the screen";
    // The backdrop fills the screen: only its edge gradients come near black.
    EXPECT_LT(dark, shot->width() * shot->height() / 10);
}

TEST(HeadlessRun, AGameSceneOpenedDirectlyGoesThroughTheSplashFirst) {
    for (const char* scene : {cCoreScenes::SCENE_MAINMENU, cCoreScenes::SCENE_GAME}) {
        TempFolder dir;
        GameRun r = runGame(dir, std::string("--frames 200 --scene ") + scene);
        ASSERT_EQ(r.exitCode, 0) << scene << "\n" << r.log;
        size_t splash = r.log.find("cAppState_Splash - init_StartAndLoadNowEverythingIsReady()");
        size_t menu = r.log.find("cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()");
        ASSERT_NE(splash, std::string::npos) << scene << "\n" << r.log;
        ASSERT_NE(menu, std::string::npos) << scene << "\n" << r.log;
        EXPECT_LT(splash, menu) << scene;
        EXPECT_EQ(r.log.find("cAppState_Game - init_StartAndLoadNowEverythingIsReady()"), std::string::npos) << scene;
    }
}

// Every atlas, template, font and clip missing: each is named once in the log and the game still goes
// splash -> main menu -> game -> main menu -> game.
TEST(HeadlessRun, WithoutAnyResourcesTheGameStillReachesTheMainMenu) {
    TempFolder dir;
    TempFolder emptyPack;
    GameRun r = runGame(dir, "--frames 820 --resources " + emptyPack.path + " --input-script " +
                                 std::string(LORWYCK_TEST_DATA) + "/enter_game.txt");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(count(r.log, "cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()"), 2u) << r.log;
    EXPECT_EQ(count(r.log, "cAppState_Game - init_StartAndLoadNowEverythingIsReady()"), 2u) << r.log;
    std::map<std::string, int> warnings;
    size_t start = 0;
    while (start < r.log.size()) {
        size_t end = r.log.find('\n', start);
        if (end == std::string::npos) end = r.log.size();
        std::string line = r.log.substr(start, end - start);
        if (line.rfind("warning", 0) == 0) warnings[line]++;
        start = end + 1;
    }
    EXPECT_FALSE(warnings.empty());
    for (const auto& [line, n] : warnings)
        EXPECT_EQ(n, 1) << line;
    for (const char* named : {"SpriteAtlas/gui", "SpriteAtlas/keySpriteButtons_PCMobile", "PC_KeyIcons", "Fonts/"})
        EXPECT_NE(r.log.find(named), std::string::npos) << named;
    // The object templates are built in code, so even an empty pack misses none of them.
    EXPECT_EQ(r.log.find("Template not found"), std::string::npos);
    EXPECT_EQ(r.log.find("no template"), std::string::npos);
}

// A data folder that is a file: one warning names it, and the game still reaches the main menu.
TEST(HeadlessRun, ADataFolderThatIsAFileIsNamedOnce) {
    TempFolder dir;
    std::ofstream(dir / "data") << "not a folder";
    GameRun r = runGame(dir, "--frames 150");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(count(r.log, "is a file, not a folder"), 1u) << r.log;
    EXPECT_NE(r.log.find("cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()"), std::string::npos) << r.log;
}
