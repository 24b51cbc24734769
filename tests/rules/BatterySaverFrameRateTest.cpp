/*
 * Switches the battery saver on and off under a phone and a desktop platform and checks the frame
 * rate target that results.
 */
#include <gtest/gtest.h>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "rules/cGameChanger.h"

// The battery saver reaches the frame loop's target only on a phone; the setting is stored everywhere.
TEST(BatterySaver, HoldsThePhonesFrameLoopTo30Or60AndLeavesThePCAlone) {
    struct Case {
        cUtil::Platform platform;
        bool on;
        int wantRate;
    } cases[] = {
        {cUtil::Platform::Android, true, 30},
        {cUtil::Platform::Android, false, 60},
        {cUtil::Platform::LinuxPlayer, true, 0},
        {cUtil::Platform::LinuxPlayer, false, 0},
    };
    for (const Case& c : cases) {
        // Zeroed first, so a 0 read back on the PC means the setter left the target untouched.
        pf::App::setTargetFrameRate(0);
        cUtil::setPlatformType(c.platform);
        cGameChanger::batterSaver_Set(c.on);
        EXPECT_EQ(cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY, c.on);
        EXPECT_EQ(pf::App::targetFrameRate(), c.wantRate) << (c.on ? "on" : "off");
    }
    // Platform and setting are static, so they are put back for later tests.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = false;
}
