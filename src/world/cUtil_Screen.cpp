// cUtil's world-to-screen conversion goes through the game camera, which the world owns, so it is built here.
#include "core/cUtil.h"

#include "platform/Camera.h"
#include "world/cCamera.h"

pf::Vec2 cUtil::worldToScreenPosition(pf::Vec2 positionIn) {
    if (cCamera::mCameraComponent == nullptr) return positionIn;
    return cCamera::mCameraComponent->worldToScreenPoint(positionIn);
}
