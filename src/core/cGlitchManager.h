#pragma once

// A small timed glitch flag that can shake the camera when it starts.
class cGlitchManager {
public:
    cGlitchManager() = delete;

    inline static float mTimeLeft = 0;
    inline static bool mIsActive = false;

    static void requestGlitch(float durationIn, bool doCamShake);
    static void setActive(bool valIn, bool doCamShake);
    static void updateManual();
    static void updateManualWithDelta(float dt);
    static void resetAllFromGameExit();
};
