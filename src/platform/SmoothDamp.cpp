/*
 * Eases a value or a point towards a target like a critically damped spring, one step per call.
 * The caller owns velocity and must pass the same variable each time, since it carries the motion
 * between steps. Both overloads do the same sums; the Vec2 one limits and tests along the line of
 * travel, not per axis.
 */
#include "platform/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace pf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    // Leaves velocity as it was, and keeps the divisions by deltaTime below from dividing by zero.
    if (deltaTime <= 0) return current;
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Pade approximation of exp(-x): stable for any step length.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    if (maxSpeed >= 0) {
        float maxChange = maxSpeed * smoothTime;
        // Limiting the distance limits the speed: maxSpeed 10 with smoothTime 0.5 chases a point
        // at most 5 units away.
        change = std::clamp(change, -maxChange, maxChange);
    }
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return current;
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = current - target;
    Vec2 original = target;
    if (maxSpeed >= 0) {
        float maxLen = maxSpeed * smoothTime;
        if (change.length() > maxLen) change = change.normalized() * maxLen;
    }
    target = current - change;
    Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec2 out = target + (change + temp) * decay;
    // A positive dot product means the step went past the target as seen from current.
    if (Vec2::dot(original - current, out - original) > 0) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

} // namespace pf
