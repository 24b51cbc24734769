/*
 * Checks cUtil's small helpers for rounding, clamping, formatting and random ranges against fixed
 * results, then the parts that depend on static settings: platform type, camera size and screen
 * rectangle. Tests that change such a setting put it back at the end, because it would otherwise
 * carry over into the next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Random.h"

TEST(UtilNumbers, TruncationTowardZero) {
    // Map positions are scaled by 10 and cut toward zero: 12.39 gives 123, and -0.05 becomes -0.5
    // and then 0, where rounding down would give -1. The ormet variant negates as well, so 1.29
    // gives -12.
    EXPECT_EQ(cUtil::calcSortingOrderFromMapPosition(12.39f), 123);
    EXPECT_EQ(cUtil::calcSortingOrderFromMapPosition(-0.05f), 0);
    EXPECT_EQ(cUtil::calcSortingOrderFromMapPosition(-1.29f), -12);
    EXPECT_EQ(cUtil::calcSortingOrderFromOrmetPosition(1.29f), -12);
    EXPECT_EQ(cUtil::floatToPercentInt(-0.129f), -12);
    EXPECT_FLOAT_EQ(cUtil::floatTo2DecPlace_ThenPercent(0.12345f), 12.34f);
    // The result is the whole part minus the value, 2 - 2.75 = -0.75, so its sign is opposite to
    // the input's.
    EXPECT_FLOAT_EQ(cUtil::getFloatDecimalPointValueOnly(2.75f), -0.75f);
    EXPECT_FLOAT_EQ(cUtil::getFloatDecimalPointValueOnly(-2.75f), 0.75f);
}

TEST(UtilNumbers, ClampingAndRanges) {
    // With the bounds crossed (10 below, 2 above) the lower check comes first and ends the call:
    // -5 gives 10, which is not cut down to 2. 10 itself passes it and meets the upper bound.
    EXPECT_EQ(cUtil::correctInt(-5, 10, 2), 10);
    EXPECT_EQ(cUtil::correctInt(10, 10, 2), 2);
    EXPECT_EQ(cUtil::correctInt(50, 10, 2), 2);
    EXPECT_FALSE(cUtil::isInRange(1, 0, 1));
    EXPECT_TRUE(cUtil::isInRange(0, 0, 1));
    EXPECT_FLOAT_EQ(cUtil::correctFloat_LowerOnly(-3, 0), 0);
}

TEST(UtilFormatting, Table) {
    struct Case {
        std::string got, want;
    };
    // Edges in the table: -0.5 loses the zero that 0.5 keeps, padding does not shorten 1234 to 3
    // places, 0 and 11 stay digits instead of Roman numerals, and an address that has its scheme,
    // even in capitals, is not given a second one.
    for (auto c :
         {Case{cUtil::floatToString1DP(0.5f), "0.5"}, Case{cUtil::floatToString1DP(0), "0.0"},
          Case{cUtil::floatToString1DP(-0.5f), "-.5"}, Case{cUtil::floatToString1DP(12.34f), "12.3"},
          Case{cUtil::floatToString2DP(0.126f), "0.13"}, Case{cUtil::floatToString2DP(3), "3.00"},
          Case{cUtil::intToFormattedString_AddZerosInfront(7, 3), "007"},
          Case{cUtil::intToFormattedString_AddZerosInfront(1234, 3), "1234"},
          Case{cUtil::intToFormattedString_AddZerosInfront(5, 1), "5"},
          Case{cUtil::intToRomanNumberalString_UpTo10(0), "0"}, Case{cUtil::intToRomanNumberalString_UpTo10(4), "IV"},
          Case{cUtil::intToRomanNumberalString_UpTo10(11), "11"},
          Case{cUtil::intToFormattedString(1234567), "1,234,567"}, Case{cUtil::intToFormattedString(-1000), "-1,000"},
          Case{cUtil::intToFormattedString(999), "999"},
          Case{cUtil::longToFormattedString(5000000000LL), "5,000,000,000"},
          Case{cUtil::goToWebsite_ResolveAddress("HTTP://a.b", true), "HTTP://a.b"},
          Case{cUtil::goToWebsite_ResolveAddress("a.b", true), "http://a.b"},
          Case{cUtil::goToWebsite_ResolveAddress("a.b", false), "a.b"}})
        EXPECT_EQ(c.got, c.want);
}

TEST(UtilRandom, EndsOfTheRanges) {
    pf::Random::global().seed(1234);
    bool sawMin = false;
    for (int i = 0; i < 2000; i++) {
        int v = cUtil::randomInt(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6); // exclusive maximum
        sawMin |= v == 3;
        float f = cUtil::randomFloat(-1, 1);
        EXPECT_GE(f, -1);
        EXPECT_LE(f, 1); // inclusive maximum
        float m = cUtil::randomMult();
        EXPECT_GE(m, 0);
        EXPECT_LE(m, 1);
        EXPECT_TRUE(cUtil::randomChance(1.0f));
        // Half of -10 is the far end, so draws lie between -5 and 0.
        float p = cUtil::getRandomPercentOfVal(-10, 0.5f);
        EXPECT_LE(p, 0);
        EXPECT_GE(p, -5);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(cUtil::randomInt_CheckMax_Use0If1(5, 1), 0);
    // Seeding repeats the draws.
    pf::Random::global().seed(77);
    int a = cUtil::randomInt(0, 1000000);
    pf::Random::global().seed(77);
    EXPECT_EQ(cUtil::randomInt(0, 1000000), a);
}

TEST(UtilPlatform, DesktopIsTheLinuxPlayerAndPhoneCanBeChosen) {
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    EXPECT_TRUE(cUtil::isPC());
    EXPECT_FALSE(cUtil::isMobile());
    EXPECT_FALSE(cUtil::useTouchInsteadOfMouse_SLOW());
    // Fixed answers of this version.
    EXPECT_TRUE(cUtil::isAndroid());
    EXPECT_FALSE(cUtil::isLinux());
    EXPECT_FALSE(cUtil::isConsole());
    cUtil::setPlatformType(cUtil::Platform::Android);
    EXPECT_FALSE(cUtil::isPC());
    EXPECT_TRUE(cUtil::isMobile());
    EXPECT_TRUE(cUtil::useTouchInsteadOfMouse_SLOW());
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
}

// `--platform phone` reaches the game through the start-up's cUtil::init.
TEST(UtilPlatform, TheCommandLineChoosesThePhone) {
    for (bool phone : {true, false}) {
        pf::AppOptions options;
        options.headless = true;
        options.phone = phone;
        // The app must hold the options before cUtil::init, which takes the platform from them.
        // Phone runs first, so the second round shows that init also goes back to the desktop.
        pf::App::initHeadlessForTest(options);
        cUtil::init();
        EXPECT_EQ(cUtil::isMobile(), phone);
        EXPECT_EQ(cUtil::isPC(), !phone);
        EXPECT_EQ(cUtil::useTouchInsteadOfMouse_SLOW(), phone);
        pf::App::shutdownForTest();
    }
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
}

TEST(UtilFillScreen, ScaleBeforeTheCameraReports) {
    cUtil::setOrmetCameraWH(1, 1);
    // Width and height get their own factors here, 1/2 and 1/1. With the third argument true both
    // axes share one factor.
    EXPECT_EQ(cUtil::sprite_CalcScaleToFillScreen(2, 1, false, 1, false), (pf::Vec2{0.5f, 1}));
    cUtil::setOrmetCameraWH(4, 3);
    // sx 2, sy 3: cover takes 3, fit takes 2.
    EXPECT_EQ(cUtil::sprite_CalcScaleToFillScreen(2, 1, true, 1, false), (pf::Vec2{3, 3}));
    EXPECT_EQ(cUtil::sprite_CalcScaleToFillScreen(2, 1, true, 1, true), (pf::Vec2{2, 2}));
    cUtil::setOrmetCameraWH(1, 1);
}

TEST(UtilScreen, ThePixelRowAtTheBottomEdgeIsTheScreenHeightFromTheTop) {
    cRect saved = cUtil::mScreenRect;
    cUtil::mScreenRect = cRect(0, 0, 1280, 720);
    int x = -1, y = -1;
    // Without a game camera a position is taken as pixels already.
    EXPECT_TRUE(cUtil::worldToScreenPosition(pf::Vec2{10.7f, 0}, x, y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 720);
    cUtil::mScreenRect = saved;
}
