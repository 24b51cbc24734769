// The route and schedule steps of the game's AI: a character walks its route node by node with short walks while it
// is near the camera, and jumps from node to node once a second while its map is loaded but it is off screen.
#include <cmath>

#include "ambience/cSchedule.h"
#include "ambience/cTimeOfDayManager.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "entities/cWaypointData.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"

namespace {
// A node counts as reached within this many tiles on both axes.
constexpr float NODE_REACHED_TILES = 0.3f;
// The sixth walk towards the same node puts the walker on it.
constexpr int ATTEMPTS_BEFORE_TELEPORT = 6;
constexpr float WALK_TIMELIMIT = 1.5f;

void setWalkingState(cCharacterData* c, const cWaypointData* w, bool towardsEnd) {
    if (c)
        c->schedule_SetState(towardsEnd ? w->mScheduleState_WalkingTowards_End
                                        : w->mScheduleState_WalkingTowards_Start);
}

// The hour's route goes to the follower; the follower is active exactly when the hour has a route.
void takeScheduleHour(cCharacterData* c, cSchedule* s, cWaypointCurrentlyFollowing* w, bool skipWhenSame) {
    const cScheduleHour* h = s->resolveScheduleHour_CheckForIgnore();
    if (!h) return;
    if (!(skipWhenSame && w->isSameAs_Schedule(h->mWaypointData, h->mWaypoint_HeadTowardsEnd)))
        w->setWaypoint(w->mCurrent_ResolvedFromSchedule, h->mWaypointData, h->mWaypoint_HeadTowardsEnd,
                       h->mMovementSpeedMult, false, 0, true);
    w->setActive(h->mWaypointData != nullptr);
    (void)c;
}
} // namespace

void cAIManagerBH::aiMacro_Waypoint_Update(cEntity* e, cCharacterData* c, cWaypointCurrentlyFollowing* w,
                                           bool wanderIfComplete) {
    if (!e || !w) return;
    cWaypointCurrentlyFollowing_Sub* sub = w->resolveSub();
    if (!sub || !sub->mWaypointData) return;
    cWaypointData* route = sub->mWaypointData;
    if (sub->mHasCompleted) {
        if (c && wanderIfComplete)
            aiMacro_Wander(e, 0.7f, 0.4f, 0.4f, false, &c->mMapPosition_WanderAroundThisAnchoredPosition);
        return;
    }
    if (w->mDelayBeforeContinue > 0) {
        w->mDelayBeforeContinue -= pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic;
        return;
    }
    e->wander_Set(nullptr);
    setWalkingState(c, route, w->mHeadingTowardsEnd);
    if (!sub->mNode_HeadingTowards) {
        cWaypointNode* nearest = route->findNearestNode(*e->mMapPosition);
        if (!nearest) return;
        w->setWaypointNode(sub, nearest);
    }
    cWaypointNode* n = sub->mNode_HeadingTowards;
    if (e->mMapPosition->isInRange(n->mX, n->mY, NODE_REACHED_TILES, NODE_REACHED_TILES)) {
        cWaypointNode* next = route->getNext(n->mIndexInArray, w->mHeadingTowardsEnd, w->mFollowShortcut);
        if (!next) {
            w->setAsCompleted(sub, true, c);
            return;
        }
        w->setWaypointNode(sub, next);
        n = next;
    } else if (++w->mNumberOfAttemptsAtThisNode >= ATTEMPTS_BEFORE_TELEPORT) {
        // Stuck: put the walker on the node. The teleport's reset forgets a route the entity follows itself (a
        // story walk of a player); the walk goes on from the node it was put on, or it would end halfway and its
        // end's action would never come.
        const bool ownRoute = e->mWaypoint_Following == w;
        cGameChanger::teleport_SendEntityTo(e, n->mX, n->mY, -1, true);
        if (ownRoute) e->mWaypoint_Following = w;
        w->mNumberOfAttemptsAtThisNode = 0;
        return;
    }
    e->automove_Get()->set(e, cEntityExtension_Automove::TYPE_WALKTO, n->getOrmetPosition(), w->mMovementSpeedMult,
                           WALK_TIMELIMIT, nullptr, true, nullptr);
}

void cAIManagerBH::aiMacro_Waypoint_Schedule_Update(cEntity* e, cCharacterData* c, cSchedule* s,
                                                    cWaypointCurrentlyFollowing* w, bool wanderIfComplete) {
    if (!e || !w || !s || !c) return;
    const bool hourChanged = cTimeOfDayManager::mHour != w->mHourLastSet;
    if ((hourChanged || (!w->mIsActive && cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_1500ms())) &&
        !c->mSchedule_Ignore)
        takeScheduleHour(c, s, w, true);
    aiMacro_Waypoint_Update(e, c, w, wanderIfComplete);
}

void cAIManagerBH::aiMacro_Waypoint_Schedule_Update_CharacterNotInScope_Every1000ms(cCharacterData* c, cSchedule* s,
                                                                                    cWaypointCurrentlyFollowing* w) {
    if (!c || !s || !w) return;
    if ((cTimeOfDayManager::mHour != w->mHourLastSet || !w->mIsActive) && !c->mSchedule_Ignore)
        takeScheduleHour(c, s, w, false);
    aiMacro_Waypoint_Update_CharacterNotInScope_Every1000ms(c, w);
}

void cAIManagerBH::aiMacro_Waypoint_Update_CharacterNotInScope_Every1000ms(cCharacterData* c,
                                                                           cWaypointCurrentlyFollowing* w) {
    if (!c || !w) return;
    cWaypointCurrentlyFollowing_Sub* sub = w->resolveSub();
    if (!sub || !sub->mWaypointData || sub->mHasCompleted) return;
    cWaypointData* route = sub->mWaypointData;
    setWalkingState(c, route, w->mHeadingTowardsEnd);
    if (!sub->mNode_HeadingTowards) {
        cWaypointNode* nearest = route->findNearestNode(c->mMapPosition_Current_);
        if (!nearest) return;
        w->setWaypointNode(sub, nearest);
    }
    const cWaypointNode* n = sub->mNode_HeadingTowards;
    cGameChanger::teleport_SendOutOfScopeCharacterTo(c, n->mX, n->mY, -1);
    cWaypointNode* next = route->getNext(n->mIndexInArray, w->mHeadingTowardsEnd, false);
    if (next)
        w->setWaypointNode(sub, next);
    else
        w->setAsCompleted(sub, true, c);
}

void cAIManagerBH::processAI_Waypoint_Entity(cEntity* e) {
    if (e && !e->mExtension_Automove) aiMacro_Waypoint_Update(e, nullptr, e->mWaypoint_Following, false);
}
