#pragma once

#include "platform/Collider.h"

namespace pf {

// An axis-aligned (in the object's frame) box collider: size in the object's local units, centred on the offset.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : mSize(size) { setOffset(offset); }

    Vec2 size() const { return mSize; }
    void setSize(Vec2 size);

protected:
    void describeShape(const Affine2& colliderToBody, ShapeData& out) const override;

private:
    Vec2 mSize;
};

} // namespace pf
