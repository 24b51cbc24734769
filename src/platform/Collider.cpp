#include "platform/Collider.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace pf {

namespace {
constexpr float S = Physics::BOX2D_METRES_PER_UNIT;
constexpr float DEG2RAD = 3.14159265358979f / 180.0f;
// Box2D cannot weigh a box of zero area; a collider scaled to nothing keeps a sliver instead.
constexpr float MIN_EXTENT = b2_linearSlop;

float sane(float metres) {
    return std::isfinite(metres) && metres > MIN_EXTENT ? metres : MIN_EXTENT;
}

b2Vec2 toB2(Vec2 v) {
    b2Vec2 r(v.x * S, v.y * S);
    if (!std::isfinite(r.x) || !std::isfinite(r.y)) return b2Vec2(0, 0);
    return r;
}

void fillPolygon(b2PolygonShape& poly, const Collider::ShapeData& s) {
    poly.SetAsBox(sane(s.half.x * S), sane(s.half.y * S), toB2(s.center), std::isfinite(s.angleRad) ? s.angleRad : 0);
}

void fillCircle(b2CircleShape& circle, const Collider::ShapeData& s) {
    circle.m_p = toB2(s.center);
    circle.m_radius = sane(s.radius * S);
}

bool worldUsable(const char* what) {
    if (Physics::world()->IsLocked()) {
        logError(fmt::format("Collider::{} during a physics step; ignored", what));
        return false;
    }
    return true;
}
} // namespace

int Collider::layer() const {
    return object() ? object()->layer() : 0;
}

void Collider::setOffset(Vec2 offset) {
    mOffset = offset;
    shapeChanged();
}

void Collider::setIsTrigger(bool trigger) {
    mIsTrigger = trigger;
    if (mFixture) mFixture->SetSensor(trigger);
}

bool Collider::isTouchingLayers(uint32_t mask) const {
    return Physics::isTouchingLayers(this, mask);
}

bool Collider::isTouching(const Collider* other) const {
    return Physics::isTouching(this, other);
}

Rectf Collider::bounds() const {
    if (!mFixture) return {};
    // Not the fixture's broad-phase box: that one spans the last step's sweep.
    b2AABB box;
    mFixture->GetShape()->ComputeAABB(&box, mFixture->GetBody()->GetTransform(), 0);
    return {box.lowerBound.x / S, box.lowerBound.y / S, (box.upperBound.x - box.lowerBound.x) / S,
            (box.upperBound.y - box.lowerBound.y) / S};
}

bool Collider::overlapPoint(Vec2 worldPoint) const {
    return mFixture && mFixture->TestPoint(b2Vec2(worldPoint.x * S, worldPoint.y * S));
}

void Collider::onEnable() {
    addToWorld();
}

void Collider::onDisable() {
    removeFromWorld();
}

void Collider::onDestroy() {
    removeFromWorld();
}

Rigidbody* Collider::findRigidbody() const {
    for (const Object* o = object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

// The collider object's local space in the body's frame: local matrices up to the body's object, then that object's
// scale (the body itself carries only position and rotation). Built downwards, so it never cancels large positions.
Affine2 Collider::colliderToBody() const {
    const Object* owner = mRigidbody ? mRigidbody->object() : object();
    Affine2 m;
    for (const Object* o = object(); o && o != owner; o = o->parent())
        m = o->localMatrix() * m;
    if (owner) {
        Vec2 sc = owner->lossyScale();
        m = Affine2{sc.x, 0, 0, sc.y, 0, 0} * m;
    }
    return m;
}

void Collider::refilter() {
    int layer = this->layer();
    if ((layer < 0 || layer >= Physics::LAYER_COUNT) && layer != mLayer)
        logWarning(fmt::format("Collider on \"{}\": layer {} is outside 0..31; using {}", object()->name(), layer,
                               unsigned(layer) & 31u));
    mLayer = layer;
    Physics::filterFor(layer, mCategory, mMask);
    if (mFixture) {
        mFixture->Refilter();
        // Refilter alone finds new partners only at the end of the next step; a transform touch makes the world
        // look for them at its start, so a retyped tile blocks or triggers in the very next step.
        b2Body* body = mFixture->GetBody();
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
}

void Collider::addToWorld() {
    if (!object() || !isActiveAndEnabled()) return;
    Rigidbody* rb = findRigidbody();
    if (mFixture) {
        if (rb == mRigidbody) return;
        // Moving to another body: leave (exits go out), then join afresh if still wanted.
        removeFromWorld();
        if (mFixture || !isActiveAndEnabled()) return;
        rb = findRigidbody();
    }
    b2World* world = Physics::world();
    if (!worldUsable("addToWorld")) return;
    b2Body* body = nullptr;
    if (rb) {
        rb->ensureInWorld();
        body = rb->body();
    }
    if (!body) {
        rb = nullptr;
        b2BodyDef def;
        def.type = b2_staticBody;
        mPosePosition = object()->position();
        mPoseRotation = object()->rotation();
        def.position = toB2(mPosePosition);
        def.angle = mPoseRotation * DEG2RAD;
        mOwnBody = world->CreateBody(&def);
        body = mOwnBody;
    }
    mRigidbody = rb;
    mParentSeen = object()->parent();
    refilter();
    describeShape(colliderToBody(), mShape);
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef def;
    if (mShape.circle) {
        fillCircle(circle, mShape);
        def.shape = &circle;
    } else {
        fillPolygon(poly, mShape);
        def.shape = &poly;
    }
    // Top-down bodies slide along walls: no friction, no bounce.
    def.density = 1;
    def.friction = 0;
    def.restitution = 0;
    def.isSensor = mIsTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    mFixture = body->CreateFixture(&def);
    if (rb) rb->attach(this);
    ++mGeneration;
    Physics::registerCollider(this);
}

void Collider::removeFromWorld() {
    if (!mFixture) return;
    if (!worldUsable("removeFromWorld")) return;
    std::vector<Physics::Event> exits;
    Physics::takeContacts(this, exits);
    // Box2D reports the end of these contacts while the fixture goes; the listener must not see us any more.
    mFixture->GetUserData().pointer = 0;
    if (mOwnBody) {
        Physics::world()->DestroyBody(mOwnBody);
        mOwnBody = nullptr;
    } else {
        mFixture->GetBody()->DestroyFixture(mFixture);
    }
    mFixture = nullptr;
    if (mRigidbody) mRigidbody->detach(this);
    mRigidbody = nullptr;
    ++mGeneration;
    Physics::unregisterCollider(this);
    Physics::deliverAll(exits);
}

void Collider::forgetWorld() {
    mFixture = nullptr;
    mOwnBody = nullptr;
    mRigidbody = nullptr;
    ++mGeneration;
}

bool Collider::syncToBody() {
    if (!mFixture || !object()) return false;
    if (object()->parent() != mParentSeen) {
        mParentSeen = object()->parent();
        if (findRigidbody() != mRigidbody) return true;
    }
    if (object()->layer() != mLayer) refilter();
    if (mOwnBody) {
        Vec2 p = object()->position();
        float r = object()->rotation();
        if (p != mPosePosition || r != mPoseRotation) {
            mPosePosition = p;
            mPoseRotation = r;
            mOwnBody->SetTransform(toB2(p), r * DEG2RAD);
        }
    }
    ShapeData s;
    describeShape(colliderToBody(), s);
    if (!(s == mShape)) applyShape(s, false);
    return false;
}

void Collider::shapeChanged() {
    if (!mFixture) return;
    ShapeData s;
    describeShape(colliderToBody(), s);
    applyShape(s, true);
}

// Reshapes the fixture in place (same vertex count), so its contacts survive and nothing exits and re-enters.
void Collider::applyShape(const ShapeData& s, bool force) {
    if (!force && s == mShape) return;
    mShape = s;
    if (!mFixture || !worldUsable("applyShape")) return;
    b2Shape* shape = mFixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle)
        fillCircle(*static_cast<b2CircleShape*>(shape), s);
    else
        fillPolygon(*static_cast<b2PolygonShape*>(shape), s);
    b2Body* body = mFixture->GetBody();
    body->ResetMassData();
    // Refreshes the broad-phase boxes of the body's fixtures.
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

} // namespace pf
