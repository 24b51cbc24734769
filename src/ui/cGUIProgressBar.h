#pragma once

// A progress bar's fill: a fraction 0..1 that moves to its target, or jumps there at once.
class cGUIProgressBar {
public:
    bool mIsActive = true;
    float mFill_Current = 0.0f;
    float mFill_Target = 0.0f;
    // Fill per second while animating.
    float mSpeed = 2.0f;
    // Run to full first, then restart from zero, before moving to the target.
    bool mOverride_GoToMaxThenBackToZero = false;

    // value / max clamped to 0..1, and 0 when max is 0 or less.
    static float fraction(float valueIn, float maxIn);
    void set(float valueIn, float maxIn);
    void setImmediate(float valueIn, float maxIn);
    void setActive(bool valIn) { mIsActive = valIn; }
    void set_Override_GoToMaxThenBackToZero() { mOverride_GoToMaxThenBackToZero = true; }
    void updateManual(float dtIn);
};
