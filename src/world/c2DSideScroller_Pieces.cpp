/*
 * Runs the corners, light zones and pickups of side-scrolling levels through engine callbacks. A
 * corner hands its position to the level bounds and then removes itself, while a light zone
 * recolours the world light. A pickup's trigger callbacks keep one flag, which its per-frame
 * update reads to choose between rising and hopping; a touch on the player's layer goes to the
 * game rules.
 */
#include "world/c2DSideScroller_Pieces.h"

#include "ambience/cLightManager.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "world/DBLevel.h"

void c2DSideScroller_LevelBoundary::onCreate() {
    if (isTopLeft)
        cLevelBoundManager::set_TopLet(object()->position());
    else
        cLevelBoundManager::set_BottomRight(object()->position());
}

// The corner was registered in onCreate, so the first update can retire the piece.
void c2DSideScroller_LevelBoundary::update() {
    object()->setActive(false);
    pf::Object::destroyComponent(this);
}

void c2DSideScroller_LightChanger::onTriggerEnter(pf::Collider* other) {
    mWorkingEntity = other && other->object() ? other->object()->getComponentInParent<cEntity>() : nullptr;
    if (mWorkingEntity && mWorkingEntity->mControlledByPlayer) cLightManager::setColor(mColor, true);
}

void c2DSideScroller_Pickup::onCreate() {
    mRigidBody = object()->getComponent<pf::Rigidbody>();
}

namespace {
// A negative layerIn matches nothing, nor does a collider without an object.
bool onLayer(const pf::Collider* c, int layerIn) {
    return c && c->object() && layerIn >= 0 && c->object()->layer() == layerIn;
}
} // namespace

void c2DSideScroller_Pickup::onTriggerEnter(pf::Collider* other) {
    if (onLayer(other, cGameSettings::LAYER_UFOBEAM)) mIsInUFOBeam = true;
}

void c2DSideScroller_Pickup::onTriggerExit(pf::Collider* other) {
    if (onLayer(other, cGameSettings::LAYER_UFOBEAM)) mIsInUFOBeam = false;
}

void c2DSideScroller_Pickup::onCollisionEnter(pf::Collider* other) {
    if (onLayer(other, cGameSettings::LAYER_2DSIDESCROLLINGPLAYER))
        cGameChanger::sideScroller_Pickup_HandleCollideWithPlayer(this, other);
}

// Velocity grows by force times seconds over mass: {0, 10} for 1 s on a mass of 2 adds 5 upwards.
// A mass of zero or less is refused before the division.
void c2DSideScroller_Pickup::push(pf::Vec2 forceIn, float secondsIn) {
    if (!mRigidBody) return;
    const float mass = mRigidBody->mass();
    if (mass <= 0) return;
    mRigidBody->setVelocity(mRigidBody->velocity() + forceIn * (secondsIn / mass));
}

void c2DSideScroller_Pickup::update() {
    if (mIsInUFOBeam)
        push({0, 140}, pf::Time::deltaTime());
    else if (cUtil::isUniversalTimeActiveThisFrame_250ms() && cUtil::randomChance(0.24f))
        // A hop: one unit-time kick, not a force held over the frame.
        push({0, 10}, 1.0f);
}

void c2DSideScroller_Pickup::requestDelete() {
    pf::Object::destroy(object());
}
