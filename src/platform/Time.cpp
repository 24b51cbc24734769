/*
 * Keeps frame time, stopwatch time and the wall clock. Frame totals grow by the lengths passed to
 * beginFrame, while realtimeSinceStartup and the stopwatches subtract readings of the monotonic
 * clock. The frame state is static, so it carries over from one run to the next until reset clears
 * it.
 */
#include "platform/Time.h"

#include <chrono>
#include <ctime>

namespace pf {

uint64_t ticksNs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t ticksMs() {
    return ticksNs() / 1000000u;
}

double Time::realtimeSinceStartup() {
    // Zero stands for not started, so a first call without reset starts the count here and returns
    // nearly 0.
    if (sStartTicksNs == 0) sStartTicksNs = ticksNs();
    return double(ticksNs() - sStartTicksNs) / 1e9;
}

void Time::reset() {
    sDeltaTime = 0;
    sUnscaledDeltaTime = 0;
    sFixedDeltaTime = 0.02f;
    sTimeScale = 1;
    sFrameCount = 0;
    sFrameStarted = false;
    sTime = 0;
    sUnscaledTime = 0;
    sInFixedStep = false;
    sStartTicksNs = ticksNs();
}

void Time::beginFrame(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    if (sFrameStarted) {
        // Skipped in the first frame, so frames of 0.1, 0.2 and 0.3 s start at 0, 0.1 and 0.3 s
        // with counts 0, 1 and 2.
        ++sFrameCount;
        // Time is the time at the start of this frame: the previous frames' lengths.
        sTime += sDeltaTime;
        sUnscaledTime += sUnscaledDeltaTime;
    }
    sFrameStarted = true;
    sUnscaledDeltaTime = unscaledDt;
    // The scale is applied once here, so a setTimeScale during the frame shows in deltaTime from
    // the next frame on.
    sDeltaTime = unscaledDt * sTimeScale;
}

void Time::setFrameTimesForTest(float unscaledDt, int64_t frameCount) {
    sUnscaledDeltaTime = unscaledDt;
    sDeltaTime = unscaledDt * sTimeScale;
    sFrameCount = frameCount;
    sFrameStarted = true;
}

void Stopwatch::start() {
    if (!mRunning) {
        mStartNs = ticksNs();
        mRunning = true;
    }
}

void Stopwatch::stop() {
    if (mRunning) {
        mAccumulatedNs += ticksNs() - mStartNs;
        mRunning = false;
    }
}

void Stopwatch::reset() {
    mRunning = false;
    mAccumulatedNs = 0;
}

void Stopwatch::restart() {
    reset();
    start();
}

double Stopwatch::elapsedMsPrecise() const {
    uint64_t ns = mAccumulatedNs + (mRunning ? ticksNs() - mStartNs : 0);
    return double(ns) / 1e6;
}

int64_t Stopwatch::elapsedMs() const {
    // Cuts off the fraction: 1.9 ms gives 1.
    return int64_t(elapsedMsPrecise());
}

namespace {
bool sLocalNowFixed = false;
LocalTime sLocalNowFixedValue;
} // namespace

void setLocalNowForTest(const LocalTime* fixedIn) {
    sLocalNowFixed = fixedIn != nullptr;
    if (fixedIn) sLocalNowFixedValue = *fixedIn;
}

LocalTime localNow() {
    if (sLocalNowFixed) return sLocalNowFixedValue;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    LocalTime t;
    // tm counts years from 1900, and months and days of the year from 0.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.dayOfWeek = tm.tm_wday;
    t.dayOfYear = tm.tm_yday + 1;
    return t;
}

} // namespace pf
