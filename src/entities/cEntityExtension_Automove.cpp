/*
 * Drives an entity's scripted movement by setting its body's velocity on each step. set() stores
 * the kind, target, time and end actions; movement_Update() then counts the time down and either
 * steers through walkTowards(), keeps a fixed direction, or ends in processFinished(), which runs
 * the end actions. The bool result goes back to the caller: false means drop the extension, while
 * true means either still moving or already ended with nothing left to drop.
 */
#include "entities/cEntityExtension_Automove.h"

#include <cmath>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "world/cCamera.h"

namespace {
// The entity's map position follows the body; a named character's record follows the entity.
void syncPositions(cEntity* e, bool toCharacter) {
    e->syncMapPositionFromScene();
    cCharacterData* c = toCharacter ? e->getCharacter() : nullptr;
    if (c) c->mMapPosition_Current_.set(*e->mMapPosition);
}
// Both ends are excluded: standing exactly on the target, or no movement along the axis, does not
// count as passing it.
bool strictlyBetween(float v, float a, float b) {
    return (a < v && v < b) || (b < v && v < a);
}
} // namespace

void cEntityExtension_Automove::set(cEntity* e, int typeIn, pf::Vec2 targetOrDirectionIn, float speedMultIn,
                                    float timeLeftIn, cAction::Ptr actionOnCompleteIn,
                                    bool processCompleteActionEvenIfTimeOutIn, cAction::Ptr actionOnTimeOutIn) {
    // A null entity keeps the one linked earlier.
    if (e) mLinkedEntity = e;
    // These two kinds take a direction, so its length must not add to the speed.
    if (typeIn == TYPE_LEAP || typeIn == TYPE_BIRD_FLY_AWAY) targetOrDirectionIn = targetOrDirectionIn.normalized();
    mType = typeIn;
    mTimeLeft = timeLeftIn;
    mSpeedMult = speedMultIn;
    mProcessCompleteActionEvenIfTimeOut = processCompleteActionEvenIfTimeOutIn;
    mActionOnComplete = std::move(actionOnCompleteIn);
    mActionOnTimeOut = std::move(actionOnTimeOutIn);
    mTargetPositionOrDirection = targetOrDirectionIn;
    // Starting from the current position keeps the first step from testing for a pass against an
    // older movement's position.
    mPositionPrevious = mLinkedEntity ? mLinkedEntity->getPosition() : pf::Vec2{};
}

// Kind, speed and pending actions stay as set() left them.
void cEntityExtension_Automove::setTarget_AsAnUpdate(pf::Vec2 targetIn, float timeLeftIn) {
    mTargetPositionOrDirection = targetIn;
    mTimeLeft = timeLeftIn;
}

bool cEntityExtension_Automove::processFinished(cEntity* e, bool completed, bool deleteNow) {
    e->setRigidbyVelocityZero();
    e->syncMapPositionFromScene();
    e->setSortingOrder(0);
    // Dropped before the action runs, so that a movement started by the action is not dropped in
    // its place.
    if (deleteNow) e->automove_Delete();
    if (mActionOnComplete && (completed || mProcessCompleteActionEvenIfTimeOut)) {
        // Moved to a local first: the action may call set() on this same object, and the running
        // action must outlive that. It also cannot run a second time.
        const cAction::Ptr a = std::move(mActionOnComplete);
        mActionOnComplete = nullptr;
        cActionManager::processAction(a.get(), e, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
        return true;
    }
    // Arrived with no action to run: the caller drops the extension. Below here only time-outs
    // remain, and the time-out action runs only when no completion action took its place above.
    if (completed) return false;
    e->animation_SetMoving(0);
    e->mPercChanger_RotateY.setTarget(0);
    if (mActionOnTimeOut) {
        const cAction::Ptr a = std::move(mActionOnTimeOut);
        mActionOnTimeOut = nullptr;
        cActionManager::processAction(a.get(), e, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
    }
    return true;
}

bool cEntityExtension_Automove::walkTowards(cEntity* e, bool moved, pf::Vec2 here, float /*distanceIn*/,
                                            bool isMinecart) {
    pf::Vec2 dir = (mTargetPositionOrDirection - here).normalized();
    if (moved) {
        // Passed the target in this step: stop that axis, and put it back when it ran more than a tile past.
        const pf::Vec2 t = mTargetPositionOrDirection;
        // Example: from x 10 to 14 with the target at 12, x is passed and its steering stops; x is
        // put back to 12 only if the overshoot of 2 exceeds the limit below.
        if (strictlyBetween(t.x, mPositionPrevious.x, here.x)) {
            dir.x = 0;
            if (std::fabs(here.x - t.x) > cGameSettings::ORMET_TILEWHALF) {
                here.x = t.x;
                e->setOrmetPosition(here, false);
            }
        }
        if (strictlyBetween(t.y, mPositionPrevious.y, here.y)) {
            dir.y = 0;
            if (std::fabs(here.y - t.y) > cGameSettings::ORMET_TILEHHALF) {
                here.y = t.y;
                e->setOrmetPosition(here, false);
            }
        }
    }
    // The direction is not normalised again: (0.6, 0.8) with x stopped goes on as (0, 0.8).
    e->setRigidbyVelocity(dir, mSpeedMult);
    syncPositions(e, !isMinecart);
    mPositionPrevious = e->getPosition();
    // An attacking entity keeps its facing, and so does one with no sideways movement.
    if (!e->mAI_IsAttacking) {
        if (dir.x < 0)
            e->flip_Set(true);
        else if (dir.x > 0)
            e->flip_Set(false);
    }
    e->flip_RotateY(dir.y);
    e->setSortingOrder(0);
    if (!isMinecart) e->animation_SetMoving(mSpeedMult);
    return true;
}

bool cEntityExtension_Automove::movement_Update(cEntity* e, float dt) {
    // Returns before the countdown, so a pause uses up none of the movement's time, for the player
    // too.
    if (cGameTimer::mTimerMult_Generic == 0) {
        e->animation_SetMoving(0);
        return true;
    }
    mTimeLeft -= dt * (e->isPlayer() ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic);
    switch (mType) {
    case TYPE_WALKTO: {
        // Time is tested before distance: running out on the very step that arrives still counts
        // as a time-out.
        if (mTimeLeft <= 0) return processFinished(e, false, true);
        e->syncScenePosition();
        const pf::Vec2 here = e->getPosition();
        const bool moved = here.x != mPositionPrevious.x || here.y != mPositionPrevious.y;
        const float d = (mTargetPositionOrDirection - here).length();
        if (d <= cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK) {
            e->animation_SetMoving(0);
            return processFinished(e, true, true);
        }
        return walkTowards(e, moved, here, d, false);
    }
    case TYPE_MINECART: {
        if (mTimeLeft <= 0) {
            processFinished(e, false, true);
            // Running out of time also ends the ride, not just the movement.
            cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(e, false);
            return false;
        }
        if (cUtil::isUniversalTimeActiveThisFrame_100ms())
            cAudioSFX::play(cAudioSFXBH::sMO_Minecart, cUtil::randomFloat(0.8f, 1.0f));
        e->syncScenePosition();
        const pf::Vec2 here = e->getPosition();
        const bool moved = here.x != mPositionPrevious.x || here.y != mPositionPrevious.y;
        float d = (mTargetPositionOrDirection - here).length();
        if (d <= cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK) {
            e->animation_SetMoving(0);
            // Not deleted here, since the same extension carries the ride on to the next tile.
            processFinished(e, true, false);
            // No next tile: the minecart rules have already arranged the way out.
            if (!cGameChanger::mount_MinecartHelper_ResolveNextTarget(e)) return true;
            // The target may have just been replaced, so the old distance no longer holds.
            d = (mTargetPositionOrDirection - here).length();
            cCamera::shake_Request(0.03f);
        }
        return walkTowards(e, moved, here, d, true);
    }
    case TYPE_LEAP:
        // There is no point to reach, so running out of time is the normal completion and the
        // time-out action is never used.
        if (mTimeLeft <= 0) return processFinished(e, true, true);
        e->setRigidbyVelocity(mTargetPositionOrDirection, mSpeedMult);
        syncPositions(e, true);
        e->setSortingOrder(0);
        return true;
    case TYPE_BIRD_FLY_AWAY:
        if (mTimeLeft <= 0) return processFinished(e, true, true);
        // Speed grows by the constant per second of dt: at 1.0, a start of 2 becomes 3 after one
        // second.
        mSpeedMult += dt * BIRD_FLY_AWAY_ACCELERATIONSPEEDMULT;
        e->setRigidbyVelocity(mTargetPositionOrDirection, mSpeedMult);
        syncPositions(e, true);
        e->setSortingOrder(0);
        return true;
    default:
        return false;
    }
}
