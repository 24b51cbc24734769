/*
 * Finds which hour window of a week schedule applies now, reading day and hour straight from the
 * time-of-day clock. The constructors fill all seven days alike, and setDay then replaces single
 * ones.
 */
#include "ambience/cSchedule.h"

#include "ambience/cTimeOfDayManager.h"

// A window of 8 to 17 holds from 8:00 to 16:59. One from 22 to 6 would never hold, so a night
// takes two windows, 22 to 24 and 0 to 6.
bool cScheduleHour::isWithinTime() const {
    return cTimeOfDayManager::mHour >= mHourStart_Inclusive && cTimeOfDayManager::mHour < mHourEnd_Exclusive;
}

cSchedule::cSchedule(const std::vector<Hour>& defaultHourlyIn) {
    if (defaultHourlyIn.empty()) return;
    // One list object for the whole week: every day holds the same windows.
    for (auto& d : mScheduleDay)
        d = std::make_shared<cScheduleDay>(defaultHourlyIn);
}

cSchedule::cSchedule(const Hour& defaultHourlyIn) {
    if (!defaultHourlyIn) return;
    for (auto& d : mScheduleDay)
        d = std::make_shared<cScheduleDay>(std::vector<Hour>{defaultHourlyIn});
}

// Only the first window is checked; an empty second one stays in the list and is skipped on
// lookup.
cSchedule::cSchedule(const Hour& defaultHourlyIn, const Hour& defaultHourlyIn2) {
    if (!defaultHourlyIn) return;
    for (auto& d : mScheduleDay)
        d = std::make_shared<cScheduleDay>(std::vector<Hour>{defaultHourlyIn, defaultHourlyIn2});
}

cSchedule::cSchedule(const Hour& defaultHourlyIn, const Hour& defaultHourlyIn2, const Hour& defaultHourlyIn3) {
    if (!defaultHourlyIn) return;
    for (auto& d : mScheduleDay)
        d = std::make_shared<cScheduleDay>(std::vector<Hour>{defaultHourlyIn, defaultHourlyIn2, defaultHourlyIn3});
}

// An index outside 0 to 6 changes nothing; an empty day leaves that weekday without windows.
void cSchedule::setDay(int dayIndexIn, std::shared_ptr<cScheduleDay> dayIn) {
    if (dayIndexIn < 0 || dayIndexIn >= DAYS) return;
    mScheduleDay[static_cast<size_t>(dayIndexIn)] = std::move(dayIn);
}

cScheduleHour* cSchedule::resolveScheduleHour_CheckForIgnore() const {
    const int day = cTimeOfDayManager::mDayOfWeek;
    if (day < 0 || day >= DAYS) return nullptr;
    const cScheduleDay* d = mScheduleDay[static_cast<size_t>(day)].get();
    // A schedule built without windows has no days: no window applies.
    if (!d) return nullptr;
    // List order decides overlaps: with 8 to 12 listed before 0 to 24, hour 9 gives the first and
    // hour 13 the second.
    for (const Hour& h : d->mScheduleHour)
        if (h && h->isWithinTime()) return h.get();
    return nullptr;
}
