#pragma once

// A float moving towards a target: linearly, by a growing interpolation factor, or by a critically
// damped spring. Fades, alpha pulses, zooms, follow positions and bars are all one of these.
// Every update reports whether the value was still off its target when the call began, so a change
// completes in the first update that finds the value standing on its target.
class cPercChanger {
public:
    float mCurrent = 0;
    float mTarget = 0;
    // Linear: change per second. Lerp: growth of the factor per second. Damped: the spring's velocity.
    float mSpeed = 0.5f;
    // Damped: smoothing time in seconds. Lerp: the current interpolation factor.
    float mDampeningTime = 0.5f;

    cPercChanger() = default;
    cPercChanger(float bothCurrentAndTargetIn, float speedIn_MUST_0_IF_DAMPENING, float dampeningTimeIn);

    void set(float bothIn);
    void set(float bothIn, float speedIn);
    void setCurrentAndTarget(float currIn, float targetIn);
    void setCurrentAndTarget_AsSame(float bothIn);
    void setCurrent(float currIn) { mCurrent = currIn; }
    void setTarget(float targetIn) { mTarget = targetIn; }
    void setTarget_AndResetDampeningTime(float targetIn);
    void setTarget_AndResetDampeningTime(float currentIn, float targetIn);

    bool updateLinear(float dTimeIn);
    bool updateLerp(float delta);
    // The damped updates use the engine's frame delta time.
    bool updateDampening();
    bool updateDampening(float speedMultIn_LowerIsFaster);
    bool updateDampening_InstantIfCurrentIsLessThanTarget();
    bool updateDampening_FastIfCurrentIsLessThanTarget();
    bool updateDampening_ReturnTrueIfCrossedOver0();

    // The same damped step with an explicit frame time (tests and code that runs off the frame loop).
    bool updateDampening_WithDelta(float smoothTime, float dt);

    // The engine's approximate float comparison.
    static bool approximately(float a, float b);
    // One step of the critically damped spring (unlimited maximum speed).
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
};
