#include "combat/cSummonManager.h"

#include "core/cGameTimer.h"
#include "platform/Time.h"

void cSummonManager::reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap() {
    mEntries.clear();
    mTotal = 0;
}

void cSummonManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic);
}

void cSummonManager::updateManualWithDelta(float dtIn) {
    for (cEntry& e : mEntries)
        if (e.mIsActive && e.mTimeLeft > 0.0f) e.mTimeLeft -= dtIn;
}
