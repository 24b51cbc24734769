#include "ambience/cWeatherManager.h"

#include "core/cUtil.h"

void cWeatherManager::state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMap) {
    mIsVisible = weatherVisibleOnThisMap;
    if (!weatherVisibleOnThisMap) return;
    if (mType == TYPE_SNOW) mType = TYPE_NORMAL;
    state_RandomiseNow_NormalOrRainOnly(true, false, false, false);
}

// LATER(ambience): the weather's particles and graphics follow the state once the weather effects exist.
void cWeatherManager::state_SetWeather(int stateIn, float severityIn, bool, bool, bool isFromRegion, bool) {
    mType = stateIn;
    mSeverity = severityIn;
    mSetByRegion = isFromRegion;
}

void cWeatherManager::state_RandomiseNow_NormalOrRainOnly(bool, bool forceDifferentState, bool, bool) {
    mSetByRegion = false;
    int previous = mType;
    mType = cUtil::randomBool() ? TYPE_RAIN : TYPE_NORMAL;
    if (forceDifferentState && mType == previous) mType = previous == TYPE_RAIN ? TYPE_NORMAL : TYPE_RAIN;
}
