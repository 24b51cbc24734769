#include "platform/BoxCollider.h"

#include <cmath>

namespace pf {

void BoxCollider::setSize(Vec2 size) {
    mSize = size;
    shapeChanged();
}

void BoxCollider::describeShape(const Affine2& m, ShapeData& out) const {
    out.circle = false;
    out.center = m.apply(offset());
    Vec2 ex = m.applyVector({mSize.x * 0.5f, 0});
    Vec2 ey = m.applyVector({0, mSize.y * 0.5f});
    // A mirrored frame turns the x axis round; the box is the same either way, so keep its angle unmirrored.
    if (m.a * m.d - m.b * m.c < 0) ex = -ex;
    out.half = {ex.length(), ey.length()};
    out.angleRad = (ex.x == 0 && ex.y == 0) ? 0 : std::atan2(ex.y, ex.x);
    out.radius = 0;
}

} // namespace pf
