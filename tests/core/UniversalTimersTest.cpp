/*
 * Drives cUtil's repeating timers with hand-picked delta times. Each period has a countdown, a
 * flag for having run out in this step and a toggle that flips on each run-out; one set is
 * advanced by frames, a second by physics steps. The countdowns are static arrays, so tests write
 * a remaining time straight into them and then make one update. The played-time clock and the
 * shared animation are checked on top of that.
 */
#include <gtest/gtest.h>

#include "core/cUtil.h"

namespace {
class UniversalTimers : public ::testing::Test {};
} // namespace

TEST_F(UniversalTimers, FirstFrameSetsEveryFlagAndToggle) {
    // One sixtieth of a second sets off even the 5000 ms timer, so the countdowns start out due
    // and the toggles start false.
    cUtil::updateUniversalTimeLeft_WithDelta(1.0f / 60.0f);
    cUtil::updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(0.02f);
    for (int i = 0; i < cUtil::mUniversalTimeLeft_TotalTimers; i++) {
        EXPECT_TRUE(cUtil::mUniversalTimeLeft_ActiveThisFrame[i]) << i;
        EXPECT_TRUE(cUtil::mUniversalTimeLeft_TOGGLE[i]) << i;
        EXPECT_TRUE(cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[i]) << i;
        EXPECT_TRUE(cUtil::mUniversalTimeLeft_FIXED_UPDATE_TOGGLE[i]) << i;
    }
    // The next short frame fires nothing.
    cUtil::updateUniversalTimeLeft_WithDelta(1.0f / 60.0f);
    EXPECT_FALSE(cUtil::isUniversalTimeActiveThisFrame_100ms());
}

TEST_F(UniversalTimers, LongFrameFlipsOncePerElapsedPeriodAndKeepsTheRemainder) {
    cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms] = 0.05f;
    cUtil::mUniversalTimeLeft_TOGGLE[cUtil::mUniversalTimeLeft_100ms] = true;
    cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_250ms] = 0.2f;
    // 100 ms timer: 0.05 - 1.3 = -1.25, and 13 periods of 0.1 bring it back to 0.05. 250 ms timer:
    // 0.2 - 1.3 = -1.1, and five periods leave 0.15.
    cUtil::updateUniversalTimeLeft_WithDelta(1.3f);
    // 13 flips from true end false.
    EXPECT_FALSE(cUtil::getUniversalTimeTOGGLE_100ms());
    EXPECT_TRUE(cUtil::isUniversalTimeActiveThisFrame_100ms());
    EXPECT_NEAR(cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms], 0.05f, 1e-4f);
    // Five 250 ms periods: the counter moved five quarter steps (0 -> 0.25), 0.15 s left.
    EXPECT_FLOAT_EQ(cUtil::mUniversalTimeLeft_Counter_250ms, 0.25f);
    EXPECT_NEAR(cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_250ms], 0.15f, 1e-4f);
}

// The toggle's end state tells an odd number of flips from an even one, so frames of neighbouring
// lengths show that it flips once per elapsed period and not once per frame.
TEST_F(UniversalTimers, LongFrameTogglesOncePerElapsedPeriod) {
    struct Case {
        float left, frame;
        bool toggleAfter; // the toggle starts true
        float leftAfter;
    };
    // Flips per case: 13, 14, 2, 1 and 0, where an even number returns the toggle to true. A
    // toggle that flipped once per frame would end false at 1.4 and 0.2.
    for (auto c : {Case{0.05f, 1.3f, false, 0.05f}, Case{0.05f, 1.4f, true, 0.05f}, Case{0.05f, 0.2f, true, 0.05f},
                   Case{0.05f, 0.1f, false, 0.05f}, Case{0.05f, 0.04f, true, 0.01f}}) {
        cUtil::resetAllForTest();
        cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms] = c.left;
        cUtil::mUniversalTimeLeft_TOGGLE[cUtil::mUniversalTimeLeft_100ms] = true;
        cUtil::updateUniversalTimeLeft_WithDelta(c.frame);
        EXPECT_EQ(cUtil::getUniversalTimeTOGGLE_100ms(), c.toggleAfter) << c.frame;
        EXPECT_EQ(cUtil::isUniversalTimeActiveThisFrame_100ms(), c.frame >= c.left) << c.frame;
        EXPECT_NEAR(cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms], c.leftAfter, 1e-4f) << c.frame;
    }
    // The physics-step set counts the same way.
    cUtil::resetAllForTest();
    cUtil::mUniversalTimeLeft_FIXED_UPDATE[cUtil::mUniversalTimeLeft_100ms] = 0.05f;
    cUtil::mUniversalTimeLeft_FIXED_UPDATE_TOGGLE[cUtil::mUniversalTimeLeft_100ms] = true;
    cUtil::updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(1.4f);
    EXPECT_TRUE(cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_100ms());
    EXPECT_NEAR(cUtil::mUniversalTimeLeft_FIXED_UPDATE[cUtil::mUniversalTimeLeft_100ms], 0.05f, 1e-4f);
}

TEST_F(UniversalTimers, ZeroDeltaFiresOnlyATimerAlreadyDue) {
    cUtil::mUniversalTimeLeft.fill(0.5f);
    // A countdown of exactly 0 counts as run out, so this timer fires without any time passing.
    cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_5000ms] = 0;
    cUtil::updateUniversalTimeLeft_WithDelta(0);
    for (int i = 0; i < 6; i++)
        EXPECT_FALSE(cUtil::mUniversalTimeLeft_ActiveThisFrame[i]) << i;
    EXPECT_TRUE(cUtil::isUniversalTimeActiveThisFrame_5000ms());
}

TEST_F(UniversalTimers, Counter250OnlyHoldsQuarters) {
    for (int f = 0; f < 200; f++) {
        // Frame lengths go from 0 to 0.222 s, so many frames end no period. Quarters are exact in
        // binary floating point, which is why the comparisons below need no tolerance.
        cUtil::updateUniversalTimeLeft_WithDelta(0.037f * static_cast<float>(f % 7));
        float c = cUtil::mUniversalTimeLeft_Counter_250ms;
        EXPECT_TRUE(c == 0 || c == 0.25f || c == 0.5f || c == 0.75f) << c;
    }
}

TEST_F(UniversalTimers, PlayedTimeCarriesOnTheOneSecondTick) {
    struct Case {
        int h, m, s, wantH, wantM, wantS;
    };
    for (auto c : {Case{0, 59, 59, 1, 0, 0}, Case{0, 0, 59, 0, 1, 0}, Case{3, 4, 5, 3, 4, 6}}) {
        // The clock reads this flag instead of a delta and adds one second per call, so the flag
        // is set by hand. 0:59:59 carries through both places to 1:00:00; 3:04:05 just becomes
        // 3:04:06.
        cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_1000ms] = true;
        cUtil::updateTimePlayedGame(c.h, c.m, c.s);
        EXPECT_EQ(c.h, c.wantH);
        EXPECT_EQ(c.m, c.wantM);
        EXPECT_EQ(c.s, c.wantS);
    }
    int h = 0, m = 0, s = 5;
    cUtil::mUniversalTimeLeft_ActiveThisFrame[cUtil::mUniversalTimeLeft_1000ms] = false;
    cUtil::updateTimePlayedGame(h, m, s);
    EXPECT_EQ(s, 5);
}

TEST_F(UniversalTimers, SharedChangerRestsOneFrameAtEachEnd) {
    cUtil::universalAnimation_Init();
    cUtil::universalAnimation_UpdateWithDelta(0.6f); // Fast (2/s) reaches 1.0 in this frame
    EXPECT_FLOAT_EQ(cUtil::mUniversalAnimationPercChanger_010_Fast.mCurrent, 1.0f);
    cUtil::universalAnimation_UpdateWithDelta(0.1f); // stands on 1, target turns to 0
    EXPECT_FLOAT_EQ(cUtil::mUniversalAnimationPercChanger_010_Fast.mCurrent, 1.0f);
    EXPECT_FLOAT_EQ(cUtil::mUniversalAnimationPercChanger_010_Fast.mTarget, 0.0f);
    // The frame of rest is over and the value leaves 1 for the new target.
    cUtil::universalAnimation_UpdateWithDelta(0.1f);
    EXPECT_LT(cUtil::mUniversalAnimationPercChanger_010_Fast.mCurrent, 1.0f);
}
