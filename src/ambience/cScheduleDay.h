#pragma once

#include <memory>
#include <vector>

#include "ambience/cScheduleHour.h"

// One day of a week schedule: its windows in priority order; the first that holds the hour wins.
class cScheduleDay {
public:
    // Windows are shared between days and schedules, so they are held, not owned.
    std::vector<std::shared_ptr<cScheduleHour>> mScheduleHour;

    cScheduleDay() = default;
    explicit cScheduleDay(std::vector<std::shared_ptr<cScheduleHour>> hoursIn) : mScheduleHour(std::move(hoursIn)) {}
};
