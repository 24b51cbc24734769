#include "ambience/cSchedule.h"

#include "ambience/cTimeOfDayManager.h"

cScheduleHour* cSchedule::resolveScheduleHour_CheckForIgnore() const {
    int day = cTimeOfDayManager::mDay;
    int hour = cTimeOfDayManager::mHour;
    if (day < 0 || day >= DAYS || hour < 0 || hour >= HOURS) return nullptr;
    return mHours[day][hour];
}
