#pragma once

#include <memory>

class cCharacterData;
class cEntity;
class cWaypointData;
class cWaypointNode;

// One of the two routes a follower holds: the route, the node being walked to, the node last reached, and whether
// the route has been walked to its end.
class cWaypointCurrentlyFollowing_Sub {
public:
    cWaypointData* mWaypointData = nullptr;
    cWaypointNode* mNode_HeadingTowards = nullptr;
    cWaypointNode* mNode_MostRecentlyArrivedAt = nullptr;
    bool mHasCompleted = false;
};

// Walks a named character (its own follower, no entity) or an entity (a player character on a story route, no
// character) along a route. It holds the route the schedule chose and an override set by the story; the override
// wins while it is not completed. Direction, speed, shortcut mode, delay, action flag and attempts are shared by
// both routes.
class cWaypointCurrentlyFollowing {
public:
    cCharacterData* mBelongToCharacter = nullptr;
    cEntity* mBelongToEntity = nullptr;
    // A schedule route is set.
    bool mIsActive = false;
    bool mHeadingTowardsEnd = true;
    float mMovementSpeedMult = 0.5f;
    int mHourLastSet = -1;
    int mNumberOfAttemptsAtThisNode = 0;
    bool mFollowShortcut = false;
    float mDelayBeforeContinue = 0.0f;
    bool mProcessActions = true;
    std::unique_ptr<cWaypointCurrentlyFollowing_Sub> mCurrent_ResolvedFromSchedule;
    std::unique_ptr<cWaypointCurrentlyFollowing_Sub> mCurrent_Override;

    cWaypointCurrentlyFollowing(cCharacterData* belongToCharacter, cEntity* belongToEntity);

    void setActive(bool valIn);
    // The override while it is not completed (a completed one is cleared), else the schedule's route (may be none).
    cWaypointCurrentlyFollowing_Sub* resolveSub();
    // Marks the sub completed; on completion the character takes the end's schedule state, the end's action runs,
    // the character's wander anchor moves to that end, and a completed override is cleared.
    void setAsCompleted(cWaypointCurrentlyFollowing_Sub* subIn, bool valIn, cCharacterData* cIn);
    bool isSameAs_Schedule(const cWaypointData* w, bool headTowardsEndIn) const;
    void setWaypoint(std::unique_ptr<cWaypointCurrentlyFollowing_Sub>& subIn, cWaypointData* w, bool headTowardsEndIn,
                     float movementSpeedIn, bool followShortcut, float delayedStart, bool processActions);
    void setWaypointNode(cWaypointCurrentlyFollowing_Sub* subIn, cWaypointNode* n);
    // An override route with route data that is not completed.
    bool hasOverride() const {
        return mCurrent_Override && mCurrent_Override->mWaypointData && !mCurrent_Override->mHasCompleted;
    }
};
