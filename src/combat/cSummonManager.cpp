/*
 * Tracks the summons on the map in a fixed set of slots and ends each when its time runs out. A
 * caller takes a free index from canCreateSummon and hands it to setSummon; until then the slot
 * stays free for others. The slots only point at the records, so whoever removes a record must
 * call removeFromArray.
 */
#include "combat/cSummonManager.h"

#include <string>

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"

bool cSummonManager::canCreateSummon(int32_t& freeIndex) {
    // Searches the whole array, since free slots may also lie above mTotal_Current.
    for (size_t i = 0; i < mStaticArray.size(); ++i)
        if (!mStaticArray[i]) {
            freeIndex = static_cast<int32_t>(i);
            return true;
        }
    freeIndex = -1;
    return false;
}

void cSummonManager::setSummon(cEntityPlaceholder* ep, int32_t indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int32_t>(mStaticArray.size())) return;
    mStaticArray[static_cast<size_t>(indexIn)] = ep;
    // Filling slot 3 first makes this 4, and emptying a slot later does not lower it.
    if (mTotal_Current < indexIn + 1) mTotal_Current = indexIn + 1;
    cUtil::log("setting summon at index=" + std::to_string(indexIn));
}

void cSummonManager::removeFromArray(const cEntityPlaceholder* ep) {
    if (!ep) return;
    for (int32_t i = 0; i < mTotal_Current; ++i)
        if (mStaticArray[static_cast<size_t>(i)] == ep) {
            mStaticArray[static_cast<size_t>(i)] = nullptr;
            cUtil::log("removing summon from index=" + std::to_string(i));
            return;
        }
}

void cSummonManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic);
}

void cSummonManager::updateManualWithDelta(float dtIn) {
    for (int32_t i = 0; i < mTotal_Current; ++i) {
        cEntityPlaceholder* p = mStaticArray[static_cast<size_t>(i)];
        // A summon without a positive lifetime never runs out.
        if (!p || p->mCurrentState != cEntityPlaceholder::STATE_ALIVE || !(p->mSummon_TimeLeft > 0.0f)) continue;
        p->mSummon_TimeLeft -= dtIn;
        if (p->mSummon_TimeLeft > 0.0f) continue;
        // The slot empties first: the kill below reaches the death family, which would look for it.
        mStaticArray[static_cast<size_t>(i)] = nullptr;
        cEntity* e = p->mLinkedEntity;
        // The entity must still point back at this record; otherwise it may already serve another
        // one, and only the record is marked inactive.
        if (e && e->mIsActive && e->mLinkedPlaceholder == p)
            cGameChanger::modifyHP_Percent(e, -1.2f, nullptr, false, false);
        else
            p->mCurrentState = cEntityPlaceholder::STATE_INACTIVE;
    }
}

void cSummonManager::reset_ClearAll_DoesntKillEntities_ONLYuseWhenClearningMap() {
    mStaticArray.fill(nullptr);
    mTotal_Current = 0;
}
