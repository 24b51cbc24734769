#pragma once

class cWaypointData;

// One hour of a character's week schedule.
class cScheduleHour {
public:
    int mState = 0;
    cWaypointData* mWaypointData = nullptr;
    bool mWaypoint_HeadTowardsEnd = true;
    float mMovementSpeedMult = 1.0f;
};
