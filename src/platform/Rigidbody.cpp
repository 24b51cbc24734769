/*
 * Keeps one Box2D body in step with the object that owns it, converting lengths by S and angles
 * between degrees and radians at each crossing. The body is created on the first enable, then
 * merely switched off and on until destruction. syncFromTransform pushes a pose changed on the
 * object into the body, and syncToTransform brings the simulated pose back. Both share
 * mPosePosition and mPoseRotation, the last pose on which the two sides agreed, which is how a
 * move by hand is told from the body's own motion.
 */
#include "platform/Rigidbody.h"

#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace pf {

namespace {
constexpr float S = Physics::BOX2D_METRES_PER_UNIT;
constexpr float DEG2RAD = 3.14159265358979f / 180.0f;

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
} // namespace

void Rigidbody::setBodyType(BodyType type) {
    mType = type;
    if (mBody && !Physics::world()->IsLocked()) mBody->SetType(toB2(type));
}

Vec2 Rigidbody::velocity() const {
    if (!mBody) return mVelocity;
    b2Vec2 v = mBody->GetLinearVelocity();
    return {v.x / S, v.y / S};
}

// mVelocity is kept even without a body, because ensureInWorld starts a new body with it.
void Rigidbody::setVelocity(Vec2 v) {
    mVelocity = v;
    if (mBody) mBody->SetLinearVelocity(b2Vec2(v.x * S, v.y * S));
}

void Rigidbody::setFixedRotation(bool on) {
    mFixedRotation = on;
    if (mBody) mBody->SetFixedRotation(on);
}

Vec2 Rigidbody::position() const {
    if (inWorld()) {
        b2Vec2 p = mBody->GetPosition();
        return {p.x / S, p.y / S};
    }
    return object() ? object()->position() : Vec2{};
}

void Rigidbody::setPosition(Vec2 world) {
    if (!object()) return;
    object()->setPosition(world);
    if (inWorld() && !Physics::world()->IsLocked()) {
        mBody->SetTransform(b2Vec2(world.x * S, world.y * S), mBody->GetAngle());
        // Recording the new position stops syncFromTransform from taking this move for another
        // one. The body keeps its angle.
        mPosePosition = object()->position();
    }
}

// Box2D derives mass from density times area, and area shrinks with the square of the length
// scale. With S = 0.5, density 1 and 4 square units, the body weighs 1, and 1 / 0.25 gives 4
// again.
float Rigidbody::mass() const {
    return mBody ? mBody->GetMass() / (S * S) : 0;
}

void Rigidbody::onEnable() {
    ensureInWorld();
    // Colliders below that were static (or on another body) until now ride on this one. The list is kept across
    // calls (a pooled object switched on must not allocate); a nested call while it is in use takes its own.
    std::vector<Collider*> own;
    std::vector<Collider*>& below = mScratchBusy ? own : mScratch;
    const bool wasBusy = mScratchBusy;
    mScratchBusy = true;
    object()->getComponentsInChildren<Collider>(below, false);
    for (Collider* c : below)
        if (c->isActiveAndEnabled() && c->attachedRigidbody() != this && c->findRigidbody() == this) c->addToWorld();
    // Restores the earlier value instead of false, so a nested call cannot release the list its
    // caller is still walking.
    mScratchBusy = wasBusy;
}

void Rigidbody::onDisable() {
    leaveWorld();
}

void Rigidbody::onDestroy() {
    leaveWorld();
    // leaveWorld returns early for a body already out of the world, so colliders still listed are
    // removed here, before the body and its fixtures go.
    for (Collider* c : std::vector<Collider*>(mColliders))
        c->removeFromWorld();
    if (mBody && !Physics::world()->IsLocked()) Physics::world()->DestroyBody(mBody);
    mBody = nullptr;
    mColliders.clear();
    Physics::unregisterRigidbody(this);
}

// Does nothing when already in the world. An existing body takes the object's current pose before
// it is enabled, since the object may have moved meanwhile.
void Rigidbody::ensureInWorld() {
    if (!object() || inWorld()) return;
    b2World* world = Physics::world();
    if (world->IsLocked()) {
        logError("Rigidbody joined the world during a physics step; ignored");
        return;
    }
    Vec2 p = object()->position();
    float r = object()->rotation();
    if (!mBody) {
        b2BodyDef def;
        def.type = toB2(mType);
        def.position = b2Vec2(p.x * S, p.y * S);
        def.angle = r * DEG2RAD;
        def.fixedRotation = mFixedRotation;
        def.linearVelocity = b2Vec2(mVelocity.x * S, mVelocity.y * S);
        // Lets code that holds only the b2Body find its way back to this component.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        mBody = world->CreateBody(&def);
        Physics::registerRigidbody(this);
    } else {
        mBody->SetTransform(b2Vec2(p.x * S, p.y * S), r * DEG2RAD);
        mBody->SetEnabled(true);
    }
    mInWorld = true;
    mPosePosition = p;
    mPoseRotation = r;
}

void Rigidbody::leaveWorld() {
    if (!mInWorld) return;
    mInWorld = false;
    std::vector<Collider*> own;
    std::vector<Collider*>& cols = mScratchBusy ? own : mScratch;
    const bool wasBusy = mScratchBusy;
    mScratchBusy = true;
    // A copy, because detach erases from mColliders, and the last loop needs the same colliders
    // after they have left.
    cols.assign(mColliders.begin(), mColliders.end());
    for (Collider* c : cols)
        c->removeFromWorld();
    if (mBody && !Physics::world()->IsLocked()) {
        b2Vec2 v = mBody->GetLinearVelocity();
        mVelocity = {v.x / S, v.y / S};
        mBody->SetEnabled(false);
    }
    // A body switched off on a live object leaves its enabled colliders behind as static ones.
    for (Collider* c : cols)
        if (c->isActiveAndEnabled() && !c->inWorld()) c->addToWorld();
    mScratchBusy = wasBusy;
}

void Rigidbody::attach(Collider* c) {
    if (std::find(mColliders.begin(), mColliders.end(), c) == mColliders.end()) mColliders.push_back(c);
}

void Rigidbody::detach(Collider* c) {
    auto it = std::find(mColliders.begin(), mColliders.end(), c);
    if (it != mColliders.end()) mColliders.erase(it);
}

void Rigidbody::syncFromTransform() {
    if (!inWorld() || !object()) return;
    Vec2 p = object()->position();
    float r = object()->rotation();
    // Exact comparison works because the stored values were read from the object itself. An
    // unchanged pose leaves the body untouched.
    if (p == mPosePosition && r == mPoseRotation) return;
    mPosePosition = p;
    mPoseRotation = r;
    mBody->SetTransform(b2Vec2(p.x * S, p.y * S), r * DEG2RAD);
}

void Rigidbody::syncToTransform() {
    if (!inWorld() || !object() || mType == BodyType::Static) return;
    b2Vec2 p = mBody->GetPosition();
    object()->setPosition({p.x / S, p.y / S});
    if (!mFixedRotation) object()->setRotation(mBody->GetAngle() / DEG2RAD);
    // Read back: the parent's inverse may round, and that must not look like a move by hand next step.
    mPosePosition = object()->position();
    mPoseRotation = object()->rotation();
}

// Drops the body pointer without destroying the body. The next ensureInWorld then builds a new one
// from mVelocity and the object's pose.
void Rigidbody::forgetWorld() {
    mBody = nullptr;
    mInWorld = false;
    mColliders.clear();
}

} // namespace pf
