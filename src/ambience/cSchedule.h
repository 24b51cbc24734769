#pragma once

#include <array>

#include "ambience/cScheduleHour.h"

// A character's week schedule: one entry per day and hour (entries may be none).
class cSchedule {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_ATHOME = 1;
    static constexpr int STATE_SLEEPING = 2;
    static constexpr int STATE_ATWORK = 3;
    static constexpr int STATE_ATLEISURE = 4;
    static constexpr int STATE_WALKING_WAYPOINT_GENERIC = 5;
    static constexpr int STATE_WALKING_WAYPOINT_TOWARDS_HOME = 6;
    static constexpr int STATE_WALKING_WAYPOINT_TOWARDS_WORK = 7;
    static constexpr int STATE_WALKING_WAYPOINT_TOWARDS_LEISURE = 8;
    static constexpr int DAYS = 7;
    static constexpr int HOURS = 24;

    std::array<std::array<cScheduleHour*, HOURS>, DAYS> mHours{};

    // The entry for the current day and hour, or none.
    cScheduleHour* resolveScheduleHour_CheckForIgnore() const;
};
