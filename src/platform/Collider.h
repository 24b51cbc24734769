#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>

class b2Body;
class b2Fixture;

namespace pf {

class Rigidbody;

// A 2D collider shape on an object, in the physics world while it is enabled on an active object. Its layer is the
// object's layer. It rides on the nearest enabled Rigidbody of its object or an ancestor; without one it is a static
// body of its own. Shapes follow the object's world scale (a negative x scale mirrors the offset) and position
// relative to the body.
//
// Disabling it leaves the world and delivers the exits of its contacts at once; enabling it again makes whatever it
// overlaps enter again at the next step.
class Collider : public Component {
public:
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return mIsTrigger; }
    void setIsTrigger(bool trigger);
    // The object's layer (what the filters use once the next step has seen it).
    int layer() const;

    Rigidbody* attachedRigidbody() const { return mRigidbody; }
    bool inWorld() const { return mFixture != nullptr; }
    // Touching, as of the last step, any collider whose layer is in mask.
    bool isTouchingLayers(uint32_t mask = 0xFFFFFFFFu) const;
    bool isTouching(const Collider* other) const;
    // World-space bounding box of the shape as Box2D holds it (zero when out of the world).
    Rectf bounds() const;
    // Tells true overlap of a world point with the shape as Box2D holds it.
    bool overlapPoint(Vec2 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- Internals for Physics and Rigidbody ----
    // What a subclass describes: a box (half extents, angle) or a circle, in the body's frame, in world units.
    struct ShapeData {
        bool circle = false;
        Vec2 center;
        Vec2 half;
        float angleRad = 0;
        float radius = 0;
        bool operator==(const ShapeData&) const = default;
    };
    void addToWorld();
    // Out of the world now; contact exits are delivered before this returns.
    void removeFromWorld();
    // Follows layer, scale and relative-position changes since the last look. True when the object has a new
    // parent, so the caller should call addToWorld() to find its body again.
    bool syncToBody();
    b2Fixture* fixture() const { return mFixture; }
    // Own static body when no Rigidbody carries it.
    b2Body* ownBody() const { return mOwnBody; }
    // Bumped whenever the collider leaves or joins the world: queued contact events check it.
    uint32_t worldGeneration() const { return mGeneration; }
    uint32_t categoryBits() const { return mCategory; }
    uint32_t maskBits() const { return mMask; }
    // The rigidbody that should carry this collider now (enabled, on an active object), or nullptr.
    Rigidbody* findRigidbody() const;
    // Physics::reset: the world is gone, forget its pointers without touching it.
    void forgetWorld();
    // Filter bits from the object's layer and the layer matrix, now.
    void refilter();

protected:
    // colliderToBody maps the collider object's local space into the body's frame (world units, unscaled body).
    virtual void describeShape(const Affine2& colliderToBody, ShapeData& out) const = 0;
    // Call after a size or radius change: rebuilds the shape when in the world.
    void shapeChanged();

private:
    Affine2 colliderToBody() const;
    void applyShape(const ShapeData& s, bool force);

    Vec2 mOffset;
    bool mIsTrigger = false;
    Rigidbody* mRigidbody = nullptr;
    const Object* mParentSeen = nullptr;
    b2Body* mOwnBody = nullptr;
    b2Fixture* mFixture = nullptr;
    int mLayer = -1;
    uint32_t mCategory = 0;
    uint32_t mMask = 0;
    uint32_t mGeneration = 0;
    ShapeData mShape;
    // The own static body's pose as last applied (world units, degrees).
    Vec2 mPosePosition;
    float mPoseRotation = 0;
};

} // namespace pf
