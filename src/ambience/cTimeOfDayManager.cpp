#include "ambience/cTimeOfDayManager.h"

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "platform/Label.h"
#include "platform/Time.h"

#include <fmt/format.h>

void cTimeOfDayManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

void cTimeOfDayManager::updateManualWithDelta(float dtIn) {
    if (!mIsActive) return;
    mSecondsIntoHour += dtIn * cGameTimer::mTimerMult_Generic * TIMEMULT;
    while (mSecondsIntoHour >= 3600.0f) {
        mSecondsIntoHour -= 3600.0f;
        if (++mHour >= 24) {
            mHour = 0;
            mDay = (mDay + 1) % 7;
        }
    }
}

bool cTimeOfDayManager::isDaytime() {
    return mHour >= cGameSettings::TIMEOFDAY_DAYTIME_HOUR && mHour < cGameSettings::TIMEOFDAY_NIGHTTIME_HOUR;
}

void cTimeOfDayManager::setAsDaytime(bool randomiseMinutes) {
    mHour = cGameSettings::TIMEOFDAY_DAYTIME_HOUR;
    mSecondsIntoHour = randomiseMinutes ? cUtil::randomFloat(0.0f, 3599.0f) : 0.0f;
}

void cTimeOfDayManager::setAsNighttime(bool randomiseMinutes) {
    mHour = cGameSettings::TIMEOFDAY_NIGHTTIME_HOUR;
    mSecondsIntoHour = randomiseMinutes ? cUtil::randomFloat(0.0f, 3599.0f) : 0.0f;
}

std::string cTimeOfDayManager::toString_HourMinute() {
    const int minute = static_cast<int>(mSecondsIntoHour / 60.0f);
    return fmt::format("{:02d}:{:02d}", mHour, minute);
}

void cTimeOfDayManager::toString_HourMinute(pf::Label* labelIn) {
    if (labelIn) labelIn->setText(toString_HourMinute());
}
