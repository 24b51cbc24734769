#pragma once

#include "platform/Collider.h"

namespace pf {

// A circle collider: radius in the object's local units (scaled by the larger world scale axis), centred on the
// offset.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : mRadius(radius) { setOffset(offset); }

    float radius() const { return mRadius; }
    void setRadius(float radius);

protected:
    void describeShape(const Affine2& colliderToBody, ShapeData& out) const override;

private:
    float mRadius;
};

} // namespace pf
