#include "entities/cEntityExtension_Automove.h"

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"

void cEntityExtension_Automove::set(cEntity* e, int typeIn, pf::Vec2 targetOrDirectionIn, float speedMultIn,
                                    float timeLeftIn) {
    if (typeIn == TYPE_LEAP || typeIn == TYPE_BIRD_FLY_AWAY) targetOrDirectionIn = targetOrDirectionIn.normalized();
    mType = typeIn;
    mTimeLeft = timeLeftIn;
    mSpeedMult = speedMultIn;
    mTargetPositionOrDirection = targetOrDirectionIn;
    mPositionPrevious = e ? e->getPosition() : pf::Vec2{};
}

void cEntityExtension_Automove::processFinished(cEntity* e) {
    e->setRigidbyVelocityZero();
    e->syncMapPositionFromScene();
    e->setSortingOrder(0);
}

bool cEntityExtension_Automove::movement_Update(cEntity* e, float dt) {
    if (cGameTimer::mTimerMult_Generic == 0) {
        e->animation_SetMoving(0);
        return true;
    }
    mTimeLeft -= dt * (e->isPlayer() ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic);
    switch (mType) {
    case TYPE_WALKTO: {
        if (mTimeLeft <= 0) {
            processFinished(e);
            return false;
        }
        const pf::Vec2 here = e->getPosition();
        const pf::Vec2 toTarget = mTargetPositionOrDirection - here;
        if (toTarget.length() <= cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK) {
            e->animation_SetMoving(0);
            processFinished(e);
            return false;
        }
        const pf::Vec2 dir = toTarget.normalized();
        e->setRigidbyVelocity(dir, mSpeedMult);
        e->syncMapPositionFromScene();
        mPositionPrevious = here;
        if (dir.x < 0)
            e->flip_Set(true);
        else if (dir.x > 0)
            e->flip_Set(false);
        e->flip_RotateY(dir.y);
        e->setSortingOrder(0);
        e->animation_SetMoving(mSpeedMult);
        return true;
    }
    case TYPE_LEAP:
        if (mTimeLeft <= 0) {
            processFinished(e);
            return false;
        }
        e->setRigidbyVelocity(mTargetPositionOrDirection, mSpeedMult);
        e->syncMapPositionFromScene();
        e->setSortingOrder(0);
        return true;
    case TYPE_BIRD_FLY_AWAY:
        // Off along the line from the player; when the time is up the bird stays where it got to.
        if (mTimeLeft <= 0) {
            processFinished(e);
            return false;
        }
        e->setRigidbyVelocity(mTargetPositionOrDirection, mSpeedMult);
        e->syncMapPositionFromScene();
        return true;
    default:
        return false;
    }
}
