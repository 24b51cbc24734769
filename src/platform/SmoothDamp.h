#pragma once

#include "platform/Math.h"

namespace pf {

// The critically damped smoothing step: moves current towards target over about smoothTime seconds without
// overshooting, keeping its speed in velocity between calls. maxSpeed < 0 means unlimited.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed = -1);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed = -1);

} // namespace pf
