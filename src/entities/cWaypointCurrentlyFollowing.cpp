/*
 * Keeps the state of a walk along a waypoint route: which route counts now, which node is next and
 * what happens on arrival. A walk begins with setWaypoint, which clears the node pointers.
 * setWaypointNode then moves from node to node, and setAsCompleted applies the effects of the end
 * that was reached. The schedule route and the override have their own nodes but share direction,
 * speed and the other settings, so setting one changes those for both.
 */
#include "entities/cWaypointCurrentlyFollowing.h"

#include "ambience/cTimeOfDayManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cWaypointData.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"

cWaypointCurrentlyFollowing::cWaypointCurrentlyFollowing(cCharacterData* belongToCharacter, cEntity* belongToEntity)
    : mBelongToCharacter(belongToCharacter), mBelongToEntity(belongToEntity) {}

void cWaypointCurrentlyFollowing::setActive(bool valIn) {
    mIsActive = valIn;
    // Starting a route drops the entity's wander target. Switching the route off does not bring it
    // back.
    if (valIn && mBelongToEntity) mBelongToEntity->wander_Set(nullptr);
}

// This getter can destroy a completed override, so a pointer kept from an earlier call may no
// longer be valid afterwards.
cWaypointCurrentlyFollowing_Sub* cWaypointCurrentlyFollowing::resolveSub() {
    if (mCurrent_Override) {
        if (!mCurrent_Override->mHasCompleted) return mCurrent_Override.get();
        mCurrent_Override.reset();
    }
    return mCurrent_ResolvedFromSchedule.get();
}

void cWaypointCurrentlyFollowing::setWaypointNode(cWaypointCurrentlyFollowing_Sub* subIn, cWaypointNode* n) {
    if (!subIn) return;
    // The old target must be read before the next line replaces it. On a fresh route there is
    // none, so the first node fills both fields: setting A gives arrived A, heading A, and then
    // setting B gives arrived A, heading B.
    subIn->mNode_MostRecentlyArrivedAt = subIn->mNode_HeadingTowards ? subIn->mNode_HeadingTowards : n;
    subIn->mNode_HeadingTowards = n;
    mNumberOfAttemptsAtThisNode = 0;
}

// The holder is passed by reference so that an empty one, schedule or override, can be filled
// here. An existing sub is reused, and pointers to it stay valid.
void cWaypointCurrentlyFollowing::setWaypoint(std::unique_ptr<cWaypointCurrentlyFollowing_Sub>& subIn, cWaypointData* w,
                                              bool headTowardsEndIn, float movementSpeedIn, bool followShortcut,
                                              float delayedStart, bool processActions) {
    if (!subIn) subIn = std::make_unique<cWaypointCurrentlyFollowing_Sub>();
    // Also when an override is set: the schedule route starts again from its nearest node afterwards.
    if (mCurrent_ResolvedFromSchedule) mCurrent_ResolvedFromSchedule->mNode_HeadingTowards = nullptr;
    subIn->mWaypointData = w;
    mMovementSpeedMult = movementSpeedIn;
    mHeadingTowardsEnd = headTowardsEndIn;
    mFollowShortcut = followShortcut;
    mHourLastSet = cTimeOfDayManager::mHour;
    subIn->mHasCompleted = false;
    mProcessActions = processActions;
    mDelayBeforeContinue = delayedStart;
    // With both nodes null, the next setWaypointNode counts as the first of the route, and no node
    // of the former route is taken as reached.
    subIn->mNode_HeadingTowards = nullptr;
    subIn->mNode_MostRecentlyArrivedAt = nullptr;
}

void cWaypointCurrentlyFollowing::setAsCompleted(cWaypointCurrentlyFollowing_Sub* subIn, bool valIn,
                                                 cCharacterData* cIn) {
    if (!subIn) return;
    subIn->mHasCompleted = valIn;
    cWaypointData* w = subIn->mWaypointData;
    // Clearing the flag, or completing a sub without a route, ends here with no state change,
    // action or anchor move.
    if (!valIn || !w) return;
    const bool atEnd = mHeadingTowardsEnd;
    const cAction::Ptr action = atEnd ? w->mAction_Complete_ArrivedAtEnd : w->mAction_Complete_ArrivedAtStart;
    if (cIn)
        cGameChanger::schedule_SetState(mBelongToEntity, cIn,
                                        atEnd ? w->mScheduleState_AtEnd : w->mScheduleState_AtStart);
    if (mProcessActions && action)
        cActionManager::processAction(action.get(), mBelongToEntity, nullptr, cIn, 1.0f, mBelongToEntity, nullptr,
                                      nullptr);
    if (cIn) {
        // The anchor is the end node in the walking direction. A route without that node leaves
        // the old anchor in place.
        const cWaypointNode* n = atEnd ? w->mWaypointNode_Last : w->mWaypointNode_First;
        if (n) cIn->mMapPosition_WanderAroundThisAnchoredPosition.set(n->mX, n->mY, w->mMapIndex);
    }
    // This stays last because it frees subIn. A caller that completed the override must not use
    // its pointer after the call.
    if (subIn == mCurrent_Override.get()) mCurrent_Override.reset();
}

// The direction compared is the shared one, which setWaypoint also writes for an override.
bool cWaypointCurrentlyFollowing::isSameAs_Schedule(const cWaypointData* w, bool headTowardsEndIn) const {
    return mCurrent_ResolvedFromSchedule && mCurrent_ResolvedFromSchedule->mWaypointData == w &&
           mHeadingTowardsEnd == headTowardsEndIn;
}
