/*
 * Turns an angle in degrees towards a target along the shorter arc. The constructor and setters
 * wrap both angles and fix the turning direction, and updateLinear then follows that stored
 * direction frame by frame. Writing mCurrent or mTarget directly skips this and leaves the
 * direction stale.
 */
#include "core/cPercChanger_Rotation.h"

#include <algorithm>
#include <cmath>

namespace {
float wrap360(float a) {
    // Upward first: a tiny negative plus 360 can round to exactly 360, which the second loop then
    // brings to 0.
    while (a < 0)
        a += 360.0f;
    while (a >= 360.0f)
        a -= 360.0f;
    return a;
}
void directAndWrap(float current, float target, float& direct, float& wrap) {
    direct = std::fabs(current - target);
    // Only the route across 0 matters here: 350 to 10 gives direct 340, wrap 20. When the target
    // lies on the other side, as in 100 to 50, wrap comes to 410 and loses to direct.
    wrap = current < 180.0f ? current + (360.0f - target) : (360.0f - current) + target;
}
} // namespace

cPercChanger_Rotation::cPercChanger_Rotation(float bothCurrentAndTargetIn, float speedIn, float dampeningTimeIn)
    : mCurrent(bothCurrentAndTargetIn), mTarget(bothCurrentAndTargetIn), mSpeed(speedIn),
      mDampeningTime(dampeningTimeIn) {
    syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
}

void cPercChanger_Rotation::set(float bothIn) {
    mCurrent = bothIn;
    mTarget = bothIn;
    syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
}

void cPercChanger_Rotation::set(float bothIn, float speedIn) {
    mSpeed = speedIn;
    set(bothIn);
}

void cPercChanger_Rotation::setCurrentAndTarget(float currIn, float targetIn) {
    mCurrent = currIn;
    mTarget = targetIn;
    syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
}

void cPercChanger_Rotation::setCurrentAndTarget_AsSame(float bothIn) {
    set(bothIn);
}

void cPercChanger_Rotation::setCurrent(float currIn) {
    mCurrent = currIn;
    syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
}

void cPercChanger_Rotation::setTarget(float targetIn) {
    mTarget = targetIn;
    syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS();
}

void cPercChanger_Rotation::syncValuesAndDirection_DONTCALLOUTSIDETHISCLASS() {
    mCurrent = wrap360(mCurrent);
    mTarget = wrap360(mTarget);
    float direct, wrap;
    directAndWrap(mCurrent, mTarget, direct, wrap);
    bool a = direct < wrap;
    bool b = mCurrent > mTarget;
    // From 350 to 10, a is false and b true, so the angle increases. Exactly opposite angles tie
    // and turn through 0.
    mDirection = (a != b) ? 1.0f : -1.0f;
}

float cPercChanger_Rotation::getShortestDistance_DONTCALLOUTSIDETHISCLASS() const {
    float direct, wrap;
    directAndWrap(mCurrent, mTarget, direct, wrap);
    return std::min(direct, wrap);
}

bool cPercChanger_Rotation::updateLinear(float dTimeIn) {
    if (mCurrent == mTarget) return false;
    float d = getShortestDistance_DONTCALLOUTSIDETHISCLASS();
    // The speed factor falls from 4 at 180 degrees to 1 at the target; at 90 degrees it is 2.5.
    float step = (1.0f + 3.0f * d / 180.0f) * mSpeed * dTimeIn;
    mCurrent = wrap360(mDirection > 0 ? mCurrent + step : mCurrent - step);
    // A step that gets no closer has passed the target, so it lands there. After a small overshoot
    // that still ends closer, the unchanged direction leads away and the next call lands it.
    if (!(getShortestDistance_DONTCALLOUTSIDETHISCLASS() < d)) mCurrent = mTarget;
    return true;
}
