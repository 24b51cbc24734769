#pragma once

#include <array>
#include <memory>

#include "ambience/cScheduleDay.h"
#include "ambience/cScheduleHour.h"

// A character's week schedule: seven days of hour windows, each with the route walked in it. Built once with the
// content and never saved.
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

    using Hour = std::shared_ptr<cScheduleHour>;
    // Indexed by the clock's day of the week; an entry may be empty.
    std::array<std::shared_ptr<cScheduleDay>, DAYS> mScheduleDay{};

    // Seven days sharing one window list (nothing when the list is empty).
    explicit cSchedule(const std::vector<Hour>& defaultHourlyIn);
    // Seven days, each with its own list of the given windows (nothing when the first is none).
    explicit cSchedule(const Hour& defaultHourlyIn);
    cSchedule(const Hour& defaultHourlyIn, const Hour& defaultHourlyIn2);
    cSchedule(const Hour& defaultHourlyIn, const Hour& defaultHourlyIn2, const Hour& defaultHourlyIn3);

    void setDay(int dayIndexIn, std::shared_ptr<cScheduleDay> dayIn);
    // The window that applies at the clock's day and hour, or none.
    cScheduleHour* resolveScheduleHour_CheckForIgnore() const;
};
