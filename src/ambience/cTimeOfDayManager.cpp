/*
 * Runs the game's clock and derives the lighting colour from its hour. The per-frame update adds
 * scaled time to the seconds and carries it into minutes, hours and the weekday. Each hour crossed
 * looks up a new colour and passes it on to the light manager. The jumps and set change the same
 * static clock directly.
 */
#include "ambience/cTimeOfDayManager.h"

#include "ambience/cLightManager.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "platform/Label.h"
#include "platform/Time.h"
#include "world/DBMap.h"
#include "world/cMapManager.h"

#include <fmt/format.h>

void cTimeOfDayManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

void cTimeOfDayManager::updateManualWithDelta(float dtIn) {
    if (!mIsActive) return;
    mSecond += dtIn * cGameTimer::mTimerMult_Generic * TIMEMULT;
    // Minute by minute, so a long frame crosses every hour it spans and each crossing eases the light.
    while (mSecond >= 60.0f) {
        // Subtracts rather than zeroes, so the remainder counts towards the next minute. At 10:59
        // with 50 seconds, adding 130 gives 180: three passes, ending at 11:02 with 0 seconds and
        // one hour crossed.
        mSecond -= 60.0f;
        if (++mMinute < 60) continue;
        mMinute = 0;
        if (++mHour > 23) {
            mHour = 0;
            incrementDayOfTheWeek();
        }
        syncLightingColor();
        cLightManager::syncColor_IfInGame(false);
    }
}

// Holds from 6:00 to 18:59, so hour 18 counts as day although it already has a dusk colour.
bool cTimeOfDayManager::isDaytime() {
    return mHour >= 6 && mHour <= 18;
}

namespace {
// hourIn must lie in 0 to 23, as the loop ends only when the clock equals it. From 20 to 8 takes
// twelve steps and passes midnight once, so the weekday moves on by one. The seconds stay as they
// were, and the light manager is not called here.
void jumpTo(int hourIn, bool randomiseMinutes) {
    // At least one hour forward: a call made at 10:xx lands on 10:xx of the next day.
    do {
        if (++cTimeOfDayManager::mHour > 23) {
            cTimeOfDayManager::mHour = 0;
            cTimeOfDayManager::incrementDayOfTheWeek();
        }
    } while (cTimeOfDayManager::mHour != hourIn);
    cTimeOfDayManager::mMinute = randomiseMinutes ? cUtil::randomInt(0, 59) : 0;
    cTimeOfDayManager::syncLightingColor();
}
} // namespace

void cTimeOfDayManager::setAsDaytime(bool randomiseMinutes) {
    jumpTo(cGameSettings::TIMEOFDAY_DAYTIME_HOUR, randomiseMinutes);
}

void cTimeOfDayManager::setAsNighttime(bool randomiseMinutes) {
    jumpTo(cGameSettings::TIMEOFDAY_NIGHTTIME_HOUR, randomiseMinutes);
}

void cTimeOfDayManager::incrementDayOfTheWeek() {
    if (++mDayOfWeek >= cGameSettings::TIMEOFDAY_DAYSINWEEK) mDayOfWeek = 0;
}

bool cTimeOfDayManager::lightingColorForHour(int hourIn, cColor& out) {
    // The day row reaches hour 17: a running clock keeps hour 15's colour through 16 and 17 anyway, and a game
    // loaded at 16:xx or 17:xx should not keep whatever colour the menu or the last game left.
    if (hourIn >= 0 && hourIn <= 4)
        out.set(0.0f, 0.0f, 0.0f, 0.65f);
    else if (hourIn == 5)
        out.set(0.278f, 0.274f, 0.05f, 0.5f);
    else if (hourIn == 6 || hourIn == 7)
        out.set(0.56f, 0.615f, 0.003f, 0.3f);
    else if (hourIn >= 8 && hourIn <= 17)
        out.set(1.0f, 1.0f, 1.0f, 0.0f);
    else if (hourIn == 18)
        out.set(0.231f, 0.215f, 0.05f, 0.3f);
    else if (hourIn == 19)
        out.set(0.458f, 0.827f, 0.047f, 0.4f);
    else if (hourIn == 20)
        out.set(0.898f, 0.396f, 0.035f, 0.5f);
    else if (hourIn == 21)
        out.set(0.576f, 0.141f, 0.003f, 0.6f);
    else if (hourIn == 22 || hourIn == 23)
        out.set(0.0f, 0.0f, 0.0f, 0.7f);
    else
        return false;
    // True means a row matched; for an hour outside 0 to 23 the colour passed in is left
    // untouched.
    return true;
}

bool cTimeOfDayManager::syncLightingColor() {
    // The result is not needed: without a matching row the current colour simply stays.
    lightingColorForHour(mHour, mCurrentLightingColor);
    return true;
}

bool cTimeOfDayManager::isLightingCurrentlyAffectedByTimeOfDay() {
    // The map pointer is tested before its type is read, so having no current map counts as
    // unaffected.
    return cAppStatus::mAppState_QuickBool_IsInGame && cMapManager::mCurrentMapData &&
           cMapManager::mCurrentMapData->mBaseType == DBMap::BASETYPE_OVERWORLD;
}

std::string cTimeOfDayManager::toString_HourMinute() {
    return fmt::format("{:02d}:{:02d}", mHour, mMinute);
}

void cTimeOfDayManager::toString_HourMinute(pf::Label* labelIn) {
    if (labelIn) labelIn->setText(toString_HourMinute());
}

std::string_view cTimeOfDayManager::toString_Day() {
    // A weekday outside 0 to 6 reads as the first name instead of running past the table.
    return (mDayOfWeek >= 0 && mDayOfWeek < 7) ? dayNames[static_cast<size_t>(mDayOfWeek)] : dayNames[0];
}

void cTimeOfDayManager::toString_Day(pf::Label* labelIn) {
    // Compares first, so the label is only written when the day changes.
    if (labelIn && labelIn->text() != toString_Day()) labelIn->setText(std::string(toString_Day()));
}

// Does not refresh the lighting colour; that waits for the next syncLightingColor.
void cTimeOfDayManager::set(int dayIn, int hourIn, int minuteIn) {
    mDayOfWeek = dayIn;
    mHour = hourIn;
    mMinute = minuteIn;
    mSecond = 0.0f;
}

void cTimeOfDayManager::resetAllForTest() {
    mIsActive = true;
    set(DAY_MON, 0, 0);
    mSecond = 0.0f;
    // A neutral start value, not the colour of hour 0, until a sync looks that up.
    mCurrentLightingColor.set(1.0f, 1.0f, 1.0f, 1.0f);
}
