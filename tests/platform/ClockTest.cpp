/*
 * Checks the stopwatch and the clocks against real sleeps, so elapsed times are mostly tested as
 * lower bounds: a sleep lasts at least the time asked for but may run longer on a busy machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Time.h"

using namespace pf;

namespace {
void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

TEST(Stopwatch, CountsOnlyWhileRunningAndAddsUpItsRuns) {
    Stopwatch w;
    EXPECT_FALSE(w.isRunning());
    EXPECT_EQ(w.elapsedMs(), 0);
    w.start();
    sleepMs(15);
    w.stop();
    int64_t first = w.elapsedMs();
    EXPECT_GE(first, 15);
    // Stopped: the reading holds.
    sleepMs(15);
    EXPECT_EQ(w.elapsedMs(), first);
    // A second start adds to the first run; starting twice does not restart it.
    w.start();
    sleepMs(10);
    w.start();
    // With a first run of 15 ms the reading must reach 25; had the second start begun the run
    // anew, it would stay near 15.
    EXPECT_GE(w.elapsedMs(), first + 10);
    w.reset();
    EXPECT_FALSE(w.isRunning());
    EXPECT_EQ(w.elapsedMs(), 0);
    w.restart();
    EXPECT_TRUE(w.isRunning());
    EXPECT_LT(w.elapsedMs(), first + 10);
}

TEST(Clock, TicksNeverGoBackAndTheLocalClockIsInRange) {
    uint64_t a = ticksMs();
    sleepMs(5);
    uint64_t b = ticksMs();
    EXPECT_GE(b, a + 5);
    LocalTime t = localNow();
    EXPECT_GE(t.year, 2024);
    EXPECT_TRUE(t.month >= 1 && t.month <= 12) << t.month;
    EXPECT_TRUE(t.day >= 1 && t.day <= 31) << t.day;
    EXPECT_TRUE(t.hour >= 0 && t.hour <= 23) << t.hour;
    EXPECT_TRUE(t.minute >= 0 && t.minute <= 59) << t.minute;
    // 60 is allowed for a leap second.
    EXPECT_TRUE(t.second >= 0 && t.second <= 60) << t.second;
    EXPECT_TRUE(t.dayOfWeek >= 0 && t.dayOfWeek <= 6) << t.dayOfWeek;
    // Days of the year count from 1, unlike tm_yday in the C library, so a leap year ends on 366.
    EXPECT_TRUE(t.dayOfYear >= 1 && t.dayOfYear <= 366) << t.dayOfYear;
}
