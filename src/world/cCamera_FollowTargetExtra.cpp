/*
 * Keeps a follow target as an object or a clamped offset.
 */
#include "world/cCamera_FollowTargetExtra.h"

#include <algorithm>

void cCamera_FollowTargetExtra::setActive(bool valIn) {
    mIsActive = valIn;
    if (!valIn) mFollowGameObject = nullptr;
}

void cCamera_FollowTargetExtra::set(pf::Object* objectIn, bool setActiveNow) {
    mFollowGameObject = objectIn;
    if (setActiveNow) setActive(true);
}

// An input of 0.5 is stored as 0.75 and 0.8 stops at 1; the active flag is left as it was.
void cCamera_FollowTargetExtra::set(float valX, float valY) {
    mVector = {std::clamp(valX * CAMERA_EXTRAFOLLOWTARGET_STRENGTH_MULT, -1.0f, 1.0f),
               std::clamp(valY * CAMERA_EXTRAFOLLOWTARGET_STRENGTH_MULT, -1.0f, 1.0f)};
    mFollowGameObject = nullptr;
}
