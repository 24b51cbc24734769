/*
 * Works out a mask's world rectangle; absolute values keep its size positive when the object is
 * mirrored by negative scale.
 */
#include "platform/SpriteMask.h"

#include <cmath>

#include "platform/Object.h"

namespace pf {

Rectf SpriteMask::worldRect() const {
    if (!object()) return {};
    Vec2 s = object()->lossyScale();
    Vec2 c = object()->localToWorld(offset);
    float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

} // namespace pf
