#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

class b2Body;

namespace pf {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

// A physics body for the colliders of its object and its children. Dynamic bodies are pushed by contacts, kinematic
// ones move by their velocity only, static ones stay where the transform is. The transform the game moves by hand
// moves the body at the next step; after each step the transform of a moving body follows it.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) : mType(type) {}

    BodyType bodyType() const { return mType; }
    void setBodyType(BodyType type);
    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Top-down bodies never spin: on by default.
    bool fixedRotation() const { return mFixedRotation; }
    void setFixedRotation(bool on);
    // The body's position (world units); equals the object's world position after a step.
    Vec2 position() const;
    // Moves the object and the body at once (no sweep: a teleport).
    void setPosition(Vec2 world);
    float mass() const;
    bool inWorld() const { return mBody && mInWorld; }
    const std::vector<Collider*>& colliders() const { return mColliders; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- Internals for Physics and Collider ----
    b2Body* body() const { return mBody; }
    // Creates or re-enables the body at the object's pose.
    void ensureInWorld();
    void attach(Collider* c);
    void detach(Collider* c);
    // Before a step: follow a transform moved by hand.
    void syncFromTransform();
    // After a step: the transform follows a moving body.
    void syncToTransform();
    void forgetWorld();
    // Out of the world (colliders first, with their exits); colliders that stay enabled become static ones.
    void leaveWorld();

private:
    BodyType mType;
    bool mFixedRotation = true;
    bool mInWorld = false;
    Vec2 mVelocity; // kept while out of the world
    b2Body* mBody = nullptr;
    std::vector<Collider*> mColliders;
    // Working list of onEnable and leaveWorld, kept for its capacity.
    std::vector<Collider*> mScratch;
    bool mScratchBusy = false;
    // The pose last written to or read from the object (world units, degrees).
    Vec2 mPosePosition;
    float mPoseRotation = 0;
};

} // namespace pf
