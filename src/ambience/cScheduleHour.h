#pragma once

class cWaypointData;

// One window of a character's day: from a start hour (inclusive) to an end hour (exclusive, 24 reaches the end of
// the day), the route walked in it and the way along it. Never changed after the content is built.
class cScheduleHour {
public:
    int mHourStart_Inclusive = 0;
    int mHourEnd_Exclusive = 24;
    cWaypointData* mWaypointData = nullptr;
    bool mWaypoint_HeadTowardsEnd = true;
    float mMovementSpeedMult = 0.45f;

    cScheduleHour() = default;
    // The whole day.
    cScheduleHour(cWaypointData* waypointIn, bool waypoint_HeadTowardsEnd)
        : mWaypointData(waypointIn), mWaypoint_HeadTowardsEnd(waypoint_HeadTowardsEnd) {}
    cScheduleHour(int hourStartInclusive, int hourEndExclusive, cWaypointData* waypointIn, bool waypoint_HeadTowardsEnd)
        : mHourStart_Inclusive(hourStartInclusive), mHourEnd_Exclusive(hourEndExclusive), mWaypointData(waypointIn),
          mWaypoint_HeadTowardsEnd(waypoint_HeadTowardsEnd) {}

    // The clock's hour lies in the window (minutes do not count).
    bool isWithinTime() const;
};
