#include "ambience/cWeatherManager.h"

#include "core/cUtil.h"

void cWeatherManager::state_SyncFromMapOrLevelLoad(bool weatherVisibleOnThisMap) {
    mIsVisible = weatherVisibleOnThisMap;
    if (!weatherVisibleOnThisMap) return;
    if (mType == TYPE_SNOW) mType = TYPE_NORMAL;
    state_RandomiseNow_NormalOrRainOnly(true, false, false, false);
}

void cWeatherManager::state_RandomiseNow_NormalOrRainOnly(bool, bool forceDifferentState, bool, bool) {
    int previous = mType;
    mType = cUtil::randomBool() ? TYPE_RAIN : TYPE_NORMAL;
    if (forceDifferentState && mType == previous) mType = previous == TYPE_RAIN ? TYPE_NORMAL : TYPE_RAIN;
}
