/*
 * Moves a current value towards a target by constant steps, by a growing interpolation fraction or
 * by a damped spring. The modes share two fields with different meanings: mSpeed is a rate for the
 * linear and lerp updates but the spring's own velocity when dampening, and mDampeningTime is the
 * lerp's progress or the spring's smoothing time. An instance should therefore stay with one mode,
 * and a dampened one should start with speed 0.
 */
#include "core/cPercChanger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Time.h"

cPercChanger::cPercChanger(float bothCurrentAndTargetIn, float speedIn_MUST_0_IF_DAMPENING, float dampeningTimeIn)
    : mCurrent(bothCurrentAndTargetIn), mTarget(bothCurrentAndTargetIn), mSpeed(speedIn_MUST_0_IF_DAMPENING),
      mDampeningTime(dampeningTimeIn) {}

void cPercChanger::set(float bothIn) {
    mCurrent = bothIn;
    mTarget = bothIn;
}

void cPercChanger::set(float bothIn, float speedIn) {
    set(bothIn);
    mSpeed = speedIn;
}

void cPercChanger::setCurrentAndTarget(float currIn, float targetIn) {
    mCurrent = currIn;
    mTarget = targetIn;
}

void cPercChanger::setCurrentAndTarget_AsSame(float bothIn) {
    set(bothIn);
}

void cPercChanger::setTarget_AndResetDampeningTime(float targetIn) {
    mTarget = targetIn;
    // Restarts the progress updateLerp keeps here. For the spring updates it would instead mean a
    // smoothing time of 0, which smoothDamp raises to its minimum, making the move almost
    // immediate.
    mDampeningTime = 0;
}

void cPercChanger::setTarget_AndResetDampeningTime(float currentIn, float targetIn) {
    mCurrent = currentIn;
    setTarget_AndResetDampeningTime(targetIn);
}

bool cPercChanger::approximately(float a, float b) {
    // The tolerance scales with the larger magnitude: around 100 it is 0.0001. Against a target of
    // 0 the relative part can't match, leaving only the tiny fixed floor.
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

float cPercChanger::smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), the decay over this step. From 0 towards 10 at rest, with smoothTime 1
    // and dt 0.5, x is 1, k about 0.368, and the result about 2.63 with velocity about 7.37.
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float c = current - target;
    float s = (velocity + omega * c) * dt;
    velocity = (velocity - omega * s) * k;
    float out = target + (c + s) * k;
    // Never overshoot: a spring that would pass the target stops on it.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

bool cPercChanger::updateLinear(float dTimeIn) {
    if (mCurrent == mTarget) return false;
    float step = mSpeed * dTimeIn;
    if (mCurrent < mTarget) {
        // Clamping lands exactly on the target, which the equality test above relies on to report
        // the end: 0.9 plus a step of 0.25 towards 1 gives 1.
        mCurrent = std::min(mCurrent + step, mTarget);
    } else {
        mCurrent = std::max(mCurrent - step, mTarget);
    }
    return true;
}

bool cPercChanger::updateLerp(float delta) {
    if (mCurrent == mTarget) return false;
    float t = std::clamp(mDampeningTime, 0.0f, 1.0f);
    mCurrent = mCurrent + (mTarget - mCurrent) * t;
    // Progress advances after use, so the first call after a reset moves nothing yet returns true.
    // From 0 to 10 with speed 2 and delta 0.25, successive calls give 0, 5 and 10.
    mDampeningTime += mSpeed * delta;
    if (approximately(mCurrent, mTarget)) mCurrent = mTarget;
    return true;
}

bool cPercChanger::updateDampening_WithDelta(float smoothTime, float dt) {
    if (mCurrent == mTarget) return false;
    // mSpeed is passed by reference and carries the velocity into the next frame.
    mCurrent = smoothDamp(mCurrent, mTarget, mSpeed, smoothTime, dt);
    if (approximately(mCurrent, mTarget)) mCurrent = mTarget;
    return true;
}

bool cPercChanger::updateDampening() {
    return updateDampening_WithDelta(mDampeningTime, pf::Time::deltaTime());
}

bool cPercChanger::updateDampening(float speedMultIn_LowerIsFaster) {
    return updateDampening_WithDelta(mDampeningTime * speedMultIn_LowerIsFaster, pf::Time::deltaTime());
}

bool cPercChanger::updateDampening_InstantIfCurrentIsLessThanTarget() {
    if (mCurrent == mTarget) return false;
    if (mCurrent < mTarget) {
        mCurrent = mTarget;
        return true;
    }
    return updateDampening_WithDelta(mDampeningTime, pf::Time::deltaTime());
}

bool cPercChanger::updateDampening_FastIfCurrentIsLessThanTarget() {
    if (mCurrent == mTarget) return false;
    // Rising uses a fifth of the smoothing time, for example 0.1 instead of 0.5; falling uses all
    // of it.
    float t = mCurrent < mTarget ? mDampeningTime * 0.2f : mDampeningTime;
    return updateDampening_WithDelta(t, pf::Time::deltaTime());
}

bool cPercChanger::updateDampening_ReturnTrueIfCrossedOver0() {
    if (mCurrent == mTarget) return false;
    if (mCurrent == 0) return false;
    float before = mCurrent;
    updateDampening_WithDelta(mDampeningTime, pf::Time::deltaTime());
    // Landing exactly on 0 counts as crossing. Unlike the other updates, false here does not mean
    // the value has stopped moving.
    return (before < 0 && mCurrent >= 0) || (before > 0 && mCurrent <= 0);
}
