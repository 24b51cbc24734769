#pragma once

#include "core/cColor.h"
#include "platform/Component.h"

class cEntity;
class cMapObject;
namespace pf {
class Collider;
class Rigidbody;
} // namespace pf

// The scene pieces of side-scrolling levels (a dormant feature: this game has no level scenes, so none of these is
// ever placed). Values said to be set in the scene belong to the scene object.

// Turns a level scene's object into a map object of the given type.
class cMapObject_SideScrollerLevelObject : public pf::Component {
public:
    static constexpr int STATE_INACTIVE = 0;
    // In the scene: the type number in the map object table, and what getFlag_Int1 answers for it.
    int mMapObjectIndex = 0;
    int mFlagInt1 = 0;
    // The live object reads and writes this instead of a placeholder's state.
    int mCurrentState = STATE_INACTIVE;
    cMapObject* mGeneratedMapObject = nullptr;
};

// A corner of the level's bounds; it registers itself and goes before its first frame.
class c2DSideScroller_LevelBoundary : public pf::Component {
public:
    bool isTopLeft = false;
    // The scene value comes with the component: it registers at creation.
    explicit c2DSideScroller_LevelBoundary(bool isTopLeftIn = false) : isTopLeft(isTopLeftIn) {}
    void onCreate() override;
    void update() override;
};

// Sets the world light when a player-steered entity walks in.
class c2DSideScroller_LightChanger : public pf::Component {
public:
    cEntity* mWorkingEntity = nullptr;
    cColor mColor{1, 1, 1, 1};
    void onTriggerEnter(pf::Collider* other) override;
};

// A physics pickup of a side-scrolling level: touched by the player's body, that body uses its item. It floats up
// inside a beam and hops now and then outside one.
class c2DSideScroller_Pickup : public pf::Component {
public:
    // In the scene: the item row it gives.
    int mItemInDatabase = -1;
    bool mIsInUFOBeam = false;
    pf::Rigidbody* mRigidBody = nullptr;

    void onCreate() override;
    void update() override;
    void onTriggerEnter(pf::Collider* other) override;
    void onTriggerExit(pf::Collider* other) override;
    void onCollisionEnter(pf::Collider* other) override;
    void requestDelete();

private:
    // Pushes the body by a force for a time (a mass-scaled change of its velocity).
    void push(pf::Vec2 forceIn, float secondsIn);
};
