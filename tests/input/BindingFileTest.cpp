// The boundary both binding files share: a file that is there but cannot be read, and a device that never reads
// them. Each file logs its own line and keeps the bindings the run had.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/cUtil.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "platform/TempFolder.h"

namespace {

struct BindingFileCase {
    const char* name;
    const char* fileName;
    std::function<bool()> save;
    std::function<bool()> load;
    std::function<bool()> hasUserSetting;
    const char* readFailedLine;
};

// Test lists name the case by its file, not by its bytes.
void PrintTo(const BindingFileCase& c, std::ostream* os) {
    *os << c.name;
}

void resetBoth() {
    cWindow_KeyboardRemap::resetAllForTest();
    cWindow_GamepadRemap::resetAllForTest();
}

const BindingFileCase CASES[] = {
    {"keyboard", cWindow_KeyboardRemap::FILE_NAME, [] { return cWindow_KeyboardRemap::saveDefaultMapping(); },
     [] { return cWindow_KeyboardRemap::loadRemap(); }, [] { return cWindow_KeyboardRemap::mHasLoadedAUserSetting; },
     "Load defaultKeyboard failed! Exception: the file could not be read"},
    {"controller", cWindow_GamepadRemap::FILE_NAME,
     [] {
         cWindow_GamepadRemap::fullyInit();
         return cWindow_GamepadRemap::saveDefaultControllerMapping();
     },
     [] { return cWindow_GamepadRemap::loadRemap(); }, [] { return cWindow_GamepadRemap::mHasLoadedAUserSetting; },
     "Load game pad remapping failed! Exception: the file could not be read"},
};

class BindingFile : public ::testing::TestWithParam<BindingFileCase> {
protected:
    TempFolder mTmp;
    testsupport::LogCapture mLog;

    void SetUp() override {
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        pf::Files::setDataDir(mTmp.path);
        resetBoth();
    }
    void TearDown() override {
        cUtil::mNVidiaShield_TestDone = false;
        cUtil::mNVidiaShield_IsShield = false;
        resetBoth();
        pf::Files::setDataDir("");
    }
    std::string path() const { return mTmp / GetParam().fileName; }
};

} // namespace

TEST_P(BindingFile, AFileThatCannotBeReadLogsItsLineOnceAndIsNotTriedAgain) {
    // A folder under the file's name: it exists, but no bytes come out of it.
    ASSERT_TRUE(std::filesystem::create_directory(path()));
    EXPECT_FALSE(GetParam().load());
    EXPECT_EQ(mLog.countHolding(GetParam().readFailedLine), 1u);
    EXPECT_FALSE(GetParam().hasUserSetting());
    mLog.lines.clear();
    EXPECT_FALSE(GetParam().load());
    EXPECT_TRUE(mLog.lines.empty()) << "the file is tried once per run";
    EXPECT_TRUE(std::filesystem::is_directory(path())) << "a failed read leaves what is on disk";
}

TEST_P(BindingFile, AnNvidiaShieldNeverReadsTheFile) {
    ASSERT_TRUE(GetParam().save());
    resetBoth();
    cUtil::mNVidiaShield_TestDone = true;
    cUtil::mNVidiaShield_IsShield = true;
    EXPECT_FALSE(GetParam().load());
    EXPECT_FALSE(GetParam().hasUserSetting());
    // The Shield's one try is spent: the file stays unread for the run even once the device passes.
    cUtil::mNVidiaShield_IsShield = false;
    EXPECT_FALSE(GetParam().load());
    resetBoth();
    EXPECT_TRUE(GetParam().load()) << "the next run reads it";
}

INSTANTIATE_TEST_SUITE_P(BothFiles, BindingFile, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<BindingFileCase>& info) { return info.param.name; });
