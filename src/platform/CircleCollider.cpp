#include "platform/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace pf {

void CircleCollider::setRadius(float radius) {
    mRadius = radius;
    shapeChanged();
}

void CircleCollider::describeShape(const Affine2& m, ShapeData& out) const {
    out.circle = true;
    out.center = m.apply(offset());
    // A circle stays round: the larger scale axis wins.
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    out.radius = std::fabs(mRadius) * std::max(sx, sy);
    out.half = {};
    out.angleRad = 0;
}

} // namespace pf
