// The game clock: its advance through the world timer, the sleep jumps, the daylight table, the time texts and
// its save block; and the light manager easing towards each hour's colour as the clock crosses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambience/cLightManager.h"
#include "ambience/cSchedule.h"
#include "ambience/cTimeOfDayManager.h"
#include "app/cCore.h"
#include "core/cGameTimer.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Label.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "support/LogCapture.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"

namespace {

using T = cTimeOfDayManager;

// A point in the game week: day 0 is Monday and 6 is Sunday, and the fields stand in the order
// T::set takes them.
struct Clock {
    int day, hour, minute;
};

// Seconds are not compared, so the small surplus of time that the tests add does not matter here.
void expectClock(Clock want) {
    EXPECT_EQ(T::mDayOfWeek, want.day);
    EXPECT_EQ(T::mHour, want.hour);
    EXPECT_EQ(T::mMinute, want.minute);
}

// Reads the clock without setting it first, so it needs the static clock state to be at its
// starting values when it begins.
TEST(Clock, StartsAtMondayMidnightInWhiteLight) {
    expectClock({T::DAY_MON, 0, 0});
    EXPECT_EQ(T::mCurrentLightingColor, cColor(1, 1, 1, 1));
    EXPECT_EQ(T::toString_HourMinute(), "00:00");
}

TEST(Clock, AdvancesMinuteByMinuteThroughTheWorldTimer) {
    // Game time runs 105 times as fast as the world timer, so a game minute takes about 0.571 s.
    // The extra 0.001 s keeps float rounding from stopping just short of the minute; it is worth
    // only about 0.1 game seconds, too little to add another. In the slow motion row, 1.143 s at
    // half speed comes to one minute.
    const struct {
        Clock from;
        float seconds;
        float mult;
        Clock want;
    } cases[] = {
        // 60 / 105 s is one game minute.
        {{0, 10, 0}, 60.0f / 105.0f + 0.001f, 1, {0, 10, 1}},
        // Several minutes in one frame.
        {{0, 10, 0}, 5 * 60.0f / 105.0f + 0.001f, 1, {0, 10, 5}},
        {{0, 10, 58}, 3 * 60.0f / 105.0f + 0.001f, 1, {0, 11, 1}},
        // Midnight turns the day, Sunday turns to Monday.
        {{2, 23, 59}, 60.0f / 105.0f + 0.001f, 1, {3, 0, 0}},
        {{6, 23, 59}, 60.0f / 105.0f + 0.001f, 1, {0, 0, 0}},
        // A paused world (multiplier 0) stands still; slow motion runs at its rate.
        {{0, 10, 0}, 100.0f, 0, {0, 10, 0}},
        {{0, 10, 0}, 2 * 60.0f / 105.0f + 0.001f, 0.5f, {0, 10, 1}},
    };
    for (const auto& c : cases) {
        T::set(c.from.day, c.from.hour, c.from.minute);
        // T::set is given no seconds, so they are cleared here and each case starts on a whole
        // minute.
        T::mSecond = 0;
        cGameTimer::mTimerMult_Generic = c.mult;
        T::updateManualWithDelta(c.seconds);
        expectClock(c.want);
    }
    // The multiplier is static, so the 0.5 of the last case would otherwise stay in force after
    // the loop.
    cGameTimer::mTimerMult_Generic = 1;
}

TEST(Clock, AnInactiveClockStandsStill) {
    T::set(0, 10, 0);
    T::setActive(false);
    // An active clock would gain 52.5 game minutes from these 30 seconds.
    T::updateManualWithDelta(30.0f);
    expectClock({0, 10, 0});
}

TEST(Clock, SleepJumpsToTheNextMorningOrEvening) {
    // At 18:40 it still counts as day, so the sleeper wakes at 22:00 the same day; at 19:05 it is
    // night, and the next 10:00 lies on Thursday. From 3:00 the morning is still ahead on the same
    // day, and from late Sunday it falls on Monday.
    const struct {
        Clock from;
        Clock want;
    } cases[] = {{{T::DAY_MON, 14, 0}, {T::DAY_MON, 22, 0}},  {{T::DAY_MON, 3, 0}, {T::DAY_MON, 10, 0}},
                 {{T::DAY_SUN, 23, 30}, {T::DAY_MON, 10, 0}}, {{T::DAY_WED, 10, 20}, {T::DAY_WED, 22, 0}},
                 {{T::DAY_WED, 18, 40}, {T::DAY_WED, 22, 0}}, {{T::DAY_WED, 19, 5}, {T::DAY_THU, 10, 0}}};
    for (const auto& c : cases) {
        T::set(c.from.day, c.from.hour, c.from.minute);
        // What the rule hub does: awake by day goes to the evening, else to the morning.
        if (T::isDaytime())
            T::setAsNighttime(false);
        else
            T::setAsDaytime(false);
        expectClock(c.want);
    }
}

// Being in the target hour does not count as having reached it, whether the clock stands at 10:20
// or exactly at 22:00. The day therefore moves on by one, and Sunday wraps to Monday.
TEST(Clock, AJumpFromItsOwnHourGoesAWholeDay) {
    T::set(T::DAY_WED, 10, 20);
    T::setAsDaytime(false);
    expectClock({T::DAY_THU, 10, 0});
    T::set(T::DAY_SUN, 22, 0);
    T::setAsNighttime(false);
    expectClock({T::DAY_MON, 22, 0});
}

TEST(Clock, RandomSleepMinutesStayBelow59) {
    int highest = -1;
    for (int i = 0; i < 400; ++i) {
        T::set(0, 14, 0);
        T::setAsNighttime(true);
        EXPECT_EQ(T::mHour, 22);
        ASSERT_GE(T::mMinute, 0);
        ASSERT_LE(T::mMinute, 58);
        highest = std::max(highest, T::mMinute);
    }
    // A minute stuck at 0 would pass the range checks above; a high maximum over 400 draws shows
    // that it really varies.
    EXPECT_GT(highest, 40);
}

TEST(Clock, DaytimeRunsFromSixToEighteen) {
    for (int h = 0; h < 24; ++h) {
        T::mHour = h;
        EXPECT_EQ(T::isDaytime(), h >= 6 && h <= 18) << h;
    }
}

TEST(Clock, ColourByHour) {
    // The fourth number is the strength of the darkness. It is 0 in daylight, starts at 0.3 at 18
    // and grows by 0.1 an hour to 0.7 at 22. Neighbouring rows such as 4 and 5, or 17 and 18, pin
    // the hour at which the colour changes.
    const struct {
        int hour;
        cColor want;
    } cases[] = {{0, {0, 0, 0, 0.65f}},
                 {4, {0, 0, 0, 0.65f}},
                 {5, {0.278f, 0.274f, 0.05f, 0.5f}},
                 {7, {0.56f, 0.615f, 0.003f, 0.3f}},
                 {8, {1, 1, 1, 0}},
                 {15, {1, 1, 1, 0}},
                 // The day row reaches 17, so a game loaded in the late afternoon is in daylight at once.
                 {16, {1, 1, 1, 0}},
                 {17, {1, 1, 1, 0}},
                 {18, {0.231f, 0.215f, 0.05f, 0.3f}},
                 {19, {0.458f, 0.827f, 0.047f, 0.4f}},
                 {20, {0.898f, 0.396f, 0.035f, 0.5f}},
                 {21, {0.576f, 0.141f, 0.003f, 0.6f}},
                 {22, {0, 0, 0, 0.7f}},
                 {23, {0, 0, 0, 0.7f}}};
    for (const auto& c : cases) {
        // This grey matches no row, so a sync that wrote nothing would fail instead of passing on
        // the colour left by the row before.
        T::mCurrentLightingColor.set(0.5f, 0.5f, 0.5f, 0.5f);
        T::mHour = c.hour;
        EXPECT_TRUE(T::syncLightingColor());
        EXPECT_EQ(T::mCurrentLightingColor, c.want) << c.hour;
    }
}

TEST(Clock, TimeAndDayTexts) {
    const struct {
        int hour, minute;
        const char* want;
    } cases[] = {{9, 5, "09:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {14, 30, "14:30"}, {10, 0, "10:00"}};
    pf::Object* o = pf::Object::create("time");
    auto* label = o->addComponent<pf::Label>();
    for (const auto& c : cases) {
        T::set(0, c.hour, c.minute);
        T::toString_HourMinute(label);
        EXPECT_EQ(label->text(), c.want);
    }
    for (int d = 0; d < 7; ++d) {
        T::mDayOfWeek = d;
        T::toString_Day(label);
        EXPECT_EQ(label->text(), std::string(T::dayNames[static_cast<size_t>(d)]));
    }
    // These calls have no result to compare; they pass when a null label causes no crash.
    T::toString_HourMinute(nullptr);
    T::toString_Day(nullptr);
    pf::Object::destroyAllNow();
}

// Builds a saved clock by hand as three 32-bit integers. It bypasses toSaveString, so it can check
// that layout independently and can hold values the clock itself would not reach.
std::vector<uint8_t> block(int32_t day, int32_t hour, int32_t minute) {
    pf::BinaryWriter w;
    w.writeInt32(day);
    w.writeInt32(hour);
    w.writeInt32(minute);
    return w.bytes();
}

TEST(Clock, SaveBlockIsTwelveBytesAndRoundTrips) {
    T::set(T::DAY_FRI, 21, 47);
    pf::BinaryWriter w;
    T::toSaveString(w);
    ASSERT_EQ(w.bytes().size(), 12u);
    EXPECT_EQ(w.bytes(), block(4, 21, 47));
    // Moves the clock away from the saved time, so that the check after parsing can only pass if
    // the values were read back.
    T::set(0, 0, 0);
    testsupport::LogCapture log;
    pf::BinaryReader r(w.bytes());
    T::parseFromSaveString(r);
    expectClock({T::DAY_FRI, 21, 47});
    EXPECT_EQ(log.countHolding("day=4, hour=21, min=47"), 1u);
}

TEST(Clock, OutOfRangeSavedValuesAreFoldedIntoRange) {
    // Each field is folded on its own and nothing carries over: minute 60 becomes 0 without adding
    // an hour. Negative values wrap from the top, so -1 gives day 6, hour 23 and minute 59. In the
    // third row, 15 less two weeks is 1, 49 less two days is 1, and 125 less two hours is 5.
    const struct {
        int32_t day, hour, minute;
        Clock want;
    } cases[] = {{7, 24, 60, {0, 0, 0}}, {-1, -1, -1, {6, 23, 59}}, {15, 49, 125, {1, 1, 5}}, {3, 12, 30, {3, 12, 30}}};
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = block(c.day, c.hour, c.minute);
        pf::BinaryReader r(bytes);
        log.clear();
        T::parseFromSaveString(r);
        expectClock(c.want);
        // The day picks one of seven names, so an unfolded 7 or -1 would have none.
        EXPECT_FALSE(T::toString_Day().empty());
        // A folded clock says so once; one in range says nothing beyond its values.
        const bool folded = c.day != c.want.day || c.hour != c.want.hour || c.minute != c.want.minute;
        EXPECT_EQ(log.countHolding("saved clock out of range"), folded ? 1u : 0u) << log.text();
    }
}

// Two integers fill 8 of the 12 bytes, so reading the minute runs past the end. The exception must
// reach the caller and not be replaced by a default time.
TEST(Clock, AShortBlockThrowsForTheSaveReader) {
    pf::BinaryWriter w;
    w.writeInt32(2);
    w.writeInt32(3);
    pf::BinaryReader r(w.bytes());
    EXPECT_ANY_THROW(T::parseFromSaveString(r));
}

// The clock and the light: each hour crossed asks the light manager to ease to the new hour's colour.
class ClockLight : public ::testing::Test {
protected:
    // The fixture owns the map and lends cMapManager a raw pointer to it, so TearDown has to clear
    // that pointer before the fixture is destroyed.
    cMapData map;
    void SetUp() override {
        pf::Object::create("lighting")->addComponent<pf::LightOverlay>();
        map.mBaseType = 0;
        cMapManager::mCurrentMapData = &map;
        cCore::mAppState_QuickBool_IsInGame = true;
        // At 0.2 a second, half a second of updates moves the darkness by 0.1, the step measured
        // in the test below.
        cLightManager::setSpeed(0.2f);
    }
    void TearDown() override {
        cMapManager::mCurrentMapData = nullptr;
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::Object::destroyAllNow();
    }
};

TEST_F(ClockLight, EachHourCrossedEasesTheLight) {
    T::set(0, 17, 59);
    T::mHour = 17;
    T::syncLightingColor();
    // True applies the colour at once instead of easing, which gives the test a known starting
    // darkness of 0.
    cLightManager::syncColor_IfInGame(true);
    EXPECT_FLOAT_EQ(pf::LightOverlay::instance()->darkness().a, 0.0f);
    // 17:59 -> 18:00 in one frame: the colour table moves to dusk, the light starts easing there.
    T::updateManualWithDelta(60.0f / 105.0f + 0.001f);
    EXPECT_EQ(T::mHour, 18);
    EXPECT_EQ(T::mCurrentLightingColor, cColor(0.231f, 0.215f, 0.05f, 0.3f));
    // Crossing the hour only sets a new target. The overlay keeps its old value until the light
    // manager's own update runs.
    EXPECT_FLOAT_EQ(pf::LightOverlay::instance()->darkness().a, 0.0f);
    cLightManager::updateManualWithDelta(0.5f);
    EXPECT_NEAR(pf::LightOverlay::instance()->darkness().a, 0.1f, 1e-4f);
    // Minute changes alone leave the colour's target alone.
    T::updateManualWithDelta(10 * 60.0f / 105.0f);
    // Ten seconds would allow a change of 2.0, far more than the 0.2 still to go, so this also
    // shows that the easing stops at its target.
    cLightManager::updateManualWithDelta(10.0f);
    EXPECT_NEAR(pf::LightOverlay::instance()->darkness().a, 0.3f, 1e-4f);
    // Three hours in one long frame: the light eases to the last of them.
    T::updateManualWithDelta(3 * 3600.0f / 105.0f);
    // The clock stood at about 18:10, so three hours lead past 19 and 20 to 21:10, and the target
    // is the 0.6 of hour 21.
    EXPECT_EQ(T::mHour, 21);
    cLightManager::updateManualWithDelta(10.0f);
    EXPECT_NEAR(pf::LightOverlay::instance()->darkness().a, 0.6f, 1e-4f);
}

TEST(Schedule, FollowsTheClocksDayOfWeek) {
    auto work = std::make_shared<cScheduleHour>(8, 17, nullptr, true);
    // A window built without hours holds at any hour, so placed second it is the fallback for
    // whatever the first leaves open.
    auto home = std::make_shared<cScheduleHour>(nullptr, false);
    cSchedule s(work, home);
    auto leisure = std::make_shared<cScheduleHour>(9, 20, nullptr, true);
    // Only Sunday gets windows of its own; the other days keep the pair given to the constructor.
    // Hour 8 is therefore work on Monday but home on Sunday, where leisure starts at 9.
    s.setDay(T::DAY_SUN, std::make_shared<cScheduleDay>(std::vector<cSchedule::Hour>{leisure, home}));
    const struct {
        int day, hour;
        cScheduleHour* want;
    } cases[] = {{T::DAY_MON, 8, work.get()},     {T::DAY_MON, 17, home.get()}, {T::DAY_SUN, 8, home.get()},
                 {T::DAY_SUN, 19, leisure.get()}, {T::DAY_SAT, 16, work.get()}, {T::DAY_SUN, 20, home.get()}};
    for (const auto& c : cases) {
        T::set(c.day, c.hour, 30);
        EXPECT_EQ(s.resolveScheduleHour_CheckForIgnore(), c.want) << c.day << " " << c.hour;
    }
    // Midnight passing into Sunday takes Sunday's windows from hour 0.
    T::set(T::DAY_SAT, 23, 59);
    T::updateManualWithDelta(60.0f / 105.0f + 0.001f);
    EXPECT_EQ(s.resolveScheduleHour_CheckForIgnore(), home.get());
    EXPECT_EQ(T::mDayOfWeek, T::DAY_SUN);
}

// The first window holding the hour wins; start inclusive, end exclusive; an hour no window holds, or a schedule
// built without windows, yields none.
TEST(Schedule, WindowsAreTriedInOrderByTheHourAlone) {
    // With equal start and end the window is empty, so at 12:00 the search passes over it and
    // lands on day.
    auto noon = std::make_shared<cScheduleHour>(12, 12, nullptr, true);
    // An end of 24 lets the window run up to midnight, so 23:59 still belongs to it.
    auto late = std::make_shared<cScheduleHour>(20, 24, nullptr, true);
    auto early = std::make_shared<cScheduleHour>(0, 6, nullptr, false);
    auto day = std::make_shared<cScheduleHour>(nullptr, true);
    EXPECT_FLOAT_EQ(day->mMovementSpeedMult, 0.45f);
    const cSchedule dayLast(std::vector<cSchedule::Hour>{noon, late, early, day});
    // Order decides here: day holds any hour and is tried first, so at 21:00 it hides late, while
    // dayLast gives late from 20:00.
    const cSchedule dayFirst(std::vector<cSchedule::Hour>{day, late});
    const cSchedule gaps(late, early);
    // The only hour given is a null pointer, which must not be followed; the lookup answers null
    // instead.
    const cSchedule none{cSchedule::Hour{}};
    const struct {
        const cSchedule* schedule;
        int hour, minute;
        cScheduleHour* want;
    } cases[] = {
        {&dayLast, 12, 0, day.get()},  {&dayLast, 23, 59, late.get()}, {&dayLast, 20, 0, late.get()},
        {&dayLast, 0, 0, early.get()}, {&dayLast, 6, 0, day.get()},    {&dayFirst, 21, 0, day.get()},
        {&gaps, 12, 30, nullptr},      {&gaps, 5, 59, early.get()},    {&none, 12, 0, nullptr},
    };
    for (const auto& c : cases) {
        // No schedule here has a day of its own set, so the answer has to be the same on all seven
        // days.
        for (int d = T::DAY_MON; d <= T::DAY_SUN; ++d) {
            T::set(d, c.hour, c.minute);
            EXPECT_EQ(c.schedule->resolveScheduleHour_CheckForIgnore(), c.want) << d << " " << c.hour;
        }
    }
}

} // namespace
