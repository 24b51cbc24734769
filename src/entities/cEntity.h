#pragma once

#include "platform/Math.h"

class cPlayer;
class cInteractionManager;
class cFishingGameData;

// The mount state of a riding entity. The mount rules fill in the rest; the input flow only asks
// whether a rider is getting on or off and which state it is in.
class cEntityExtension_Mount {
public:
    static constexpr int STATE_RIDING = 0;
    static constexpr int STATE_ENTERING = 1;
    static constexpr int STATE_STARTINGUP = 2;
    static constexpr int STATE_IDLE = 3;
    static constexpr int STATE_EXITING = 4;

    int mState = STATE_RIDING;

    bool isEnteringOrExitingOrStartingUp() const {
        return mState == STATE_ENTERING || mState == STATE_STARTINGUP || mState == STATE_EXITING;
    }
};

// An automatic move under way (walking to a target without the player's input).
class cEntityExtension_Automove {
public:
    int mType = 0;
};

// The waypoint route an entity follows, if any.
class cWaypointCurrentlyFollowing {
public:
    bool mIsActive = false;
    bool mIsOverride = false;
};

// The live map entity. This holds only what the input flow reads and asks of it so far; the
// entities subsystem brings the body, statistics, physics and animation.
class cEntity {
public:
    cPlayer* mControllingPlayer = nullptr;
    pf::Vec2 mPosition;
    bool mIsDead = false;
    bool mIsActive = true;
    bool mAI_IsAttacking = false;
    bool mAI_IsLeaping = false;
    bool mIsFishing = false;
    bool mIsInMount = false;
    cEntityExtension_Mount* mExtension_Mount = nullptr;
    cEntityExtension_Automove* mExtension_Automove = nullptr;
    cWaypointCurrentlyFollowing* mWaypoint_Following = nullptr;
    cInteractionManager* mInteractionManager = nullptr;
    cFishingGameData* mFishingData = nullptr;

    // Counts of the requests the input flow made (the physics and animation that answer them come
    // with the entities subsystem).
    int mRollRequests = 0;
    pf::Vec2 mLastRollDirection;
    int mJumpRequests = 0;

    virtual ~cEntity() = default;

    bool isOK(bool includeDeath) const { return mIsActive && (!includeDeath || !mIsDead); }
    bool isFishing() const { return mIsFishing; }
    bool isInMount() const { return mIsInMount || mExtension_Mount != nullptr; }
    bool waypoint_HasOverride() const {
        return mWaypoint_Following && mWaypoint_Following->mIsActive && mWaypoint_Following->mIsOverride;
    }
    pf::Vec2 getPosition() const { return mPosition; }

    void jump_RequestJump() { mJumpRequests++; }
    // A zero direction is refused: standing still never rolls.
    bool roll_Player_RequestRoll(pf::Vec2 directionIn);
};
