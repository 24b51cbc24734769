#pragma once

#include "platform/Math.h"

namespace pf {
class Object;
}

// A point the camera follows instead of the players, as the dialogue does with its speaker. The speed
// multiplier slows the camera's damping (0.34 makes 0.14 s into about 0.41 s).
class cCamera_FollowTargetExtra {
public:
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_STRENGTH_MULT = 1.5f;
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTX = 0.3f;
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTY = 0.3f;

    pf::Vec2 mVector{};
    bool mIsActive = false;
    pf::Object* mFollowGameObject = nullptr;
    float mSpeedMult = 1;

    explicit cCamera_FollowTargetExtra(float speedMultIn) : mSpeedMult(speedMultIn) {}

    void setActive(bool valIn);
    void set(pf::Object* objectIn, bool setActiveNow);
    void set(float valX, float valY);
    float getX() const { return mVector.x * CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTX; }
    float getY() const { return mVector.y * CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTY; }
};
