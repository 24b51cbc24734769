#pragma once

#include <cstdint>

namespace pf {

// Frame time as the game sees it. The App advances it once per frame (exactly 1/60 s headless).
// While fixedUpdate runs, deltaTime() reports the fixed step, so code shared by both loops moves correctly.
struct Time {
    Time() = delete;

    static float deltaTime() { return sInFixedStep ? sFixedDeltaTime : sDeltaTime; }
    static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
    static float fixedDeltaTime() { return sFixedDeltaTime; }
    static void setFixedDeltaTime(float seconds) { sFixedDeltaTime = seconds > 0 ? seconds : 0.02f; }
    static float timeScale() { return sTimeScale; }
    static void setTimeScale(float scale) { sTimeScale = scale < 0 ? 0 : scale; }
    // 0 during the first frame, then one more each frame (the input script counts frames the same way).
    static int64_t frameCount() { return sFrameCount; }
    // Scaled game time since the start, at the beginning of this frame.
    static double time() { return sTime; }
    static double unscaledTime() { return sUnscaledTime; }
    // Real seconds since init, from the monotonic clock (not the headless fixed frame time).
    static double realtimeSinceStartup();
    static bool inFixedStep() { return sInFixedStep; }

    // Back to the start state (tests, App start).
    static void reset();
    // The App calls this at the start of each frame with the real (or headless) frame length.
    static void beginFrame(float unscaledDt);
    static void setInFixedStep(bool on) { sInFixedStep = on; }
    // Tests: pretend a frame of this length has started, without an App.
    static void setFrameTimesForTest(float unscaledDt, int64_t frameCount);

private:
    inline static float sDeltaTime = 0;
    inline static float sUnscaledDeltaTime = 0;
    inline static float sFixedDeltaTime = 0.02f;
    inline static float sTimeScale = 1;
    inline static int64_t sFrameCount = 0;
    inline static bool sFrameStarted = false;
    inline static double sTime = 0;
    inline static double sUnscaledTime = 0;
    inline static bool sInFixedStep = false;
    inline static uint64_t sStartTicksNs = 0;
};

// A millisecond stopwatch over the monotonic clock.
class Stopwatch {
public:
    void start();
    void stop();
    void reset();
    void restart();
    bool isRunning() const { return mRunning; }
    int64_t elapsedMs() const;
    double elapsedMsPrecise() const;

private:
    uint64_t mStartNs = 0;
    uint64_t mAccumulatedNs = 0;
    bool mRunning = false;
};

// Monotonic milliseconds since some fixed point (never goes back).
uint64_t ticksMs();
uint64_t ticksNs();

struct LocalTime {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0; // 0 = Sunday
    int dayOfYear = 0; // 1..366
};

// The wall clock in the local time zone.
LocalTime localNow();
// Pins localNow to a fixed time (tests that name files by the clock); nullptr returns to the wall clock.
void setLocalNowForTest(const LocalTime* fixedIn);

} // namespace pf
