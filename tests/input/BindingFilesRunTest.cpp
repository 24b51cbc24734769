// The real executable reads both binding files from its data folder when the main menu first shows,
// once per run.
#include <gtest/gtest.h>

#include "support/TextCount.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace {

using testsupport::count;

} // namespace

TEST(BindingFilesRun, TheGameReadsBothFilesOnceAtTheMainMenu) {
    TempFolder dir;
    pf::Files::setDataDir(dir / "data");
    // A binding no keyboard has is kept at its default, which the log says: the sign the file was read.
    cWindow_KeyboardRemap::fullyInit();
    cWindow_KeyboardRemap::mButtonKB_Map.mResolvedKeycode = 5000;
    ASSERT_TRUE(cWindow_KeyboardRemap::saveDefaultMapping());
    cWindow_GamepadRemap::fullyInit();
    cWindow_GamepadRemap::mData_P1->mHighlight_L2_GRS.setAsAxis("JoypadCore_2_Axis_3", true);
    ASSERT_TRUE(cWindow_GamepadRemap::saveDefaultControllerMapping());
    pf::Files::setDataDir("");
    std::vector<uint8_t> keyboardBefore;
    ASSERT_TRUE(pf::Files::readAllBytes(dir / "data/defaultKeyboard.txt", keyboardBefore));

    const std::string logFile = dir / "log.txt";
    // Through the main menu into the game and back, so the menu shows twice.
    const std::string cmd = std::string(LORWYCK_GAME_EXE) + " --headless --data-dir " + (dir / "data") +
                            " --frames 820 --input-script " + std::string(LORWYCK_TEST_DATA) + "/enter_game.txt >" +
                            logFile + " 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(logFile);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << log;
    EXPECT_EQ(count(log, "cAppState_MainMenu - init_StartAndLoadNowEverythingIsReady()"), 2u) << log;
    EXPECT_EQ(count(log, "Load defaultKeyboard remapping: 1 key codes outside 8..319 kept their defaults"), 1u) << log;
    EXPECT_EQ(count(log, "s#7 mResolvedAxisName=JoypadCore_2_Axis_3s.mResolvedAxis_IsPositive=true"), 1u) << log;
    std::vector<uint8_t> keyboardAfter;
    ASSERT_TRUE(pf::Files::readAllBytes(dir / "data/defaultKeyboard.txt", keyboardAfter));
    EXPECT_EQ(keyboardAfter, keyboardBefore) << "reading never writes";
}
