/*
 * Keeps two separate lists of switches, the main table and the level-temporary ones, each with its
 * own indexes starting at 0. Main rows are added in order, and rows whose place has a tracker are
 * first counted there, then handed over by completeLoadDatabase once the table is built. Lookups
 * by number come in a checked form, which answers null or false outside the table, and an asserted
 * one. A new game switches both lists off.
 */
#include "story/DBSwitch.h"

#include <cassert>
#include <string>

#include "core/cFlag.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "story/cLock.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"

DBSwitch::~DBSwitch() {
    if (mInstance == this) mInstance = nullptr;
}

cSwitchData* DBSwitch::cr() {
    // Capacity 0 means no limit, so rows can be made before setArraySize was called.
    if (mCapacity > 0 && mTotal >= mCapacity) {
        cUtil::log(cTextCol::red("SWITCH REFUSED! The table holds " + std::to_string(mCapacity) + " switches"));
        return nullptr;
    }
    auto row = std::make_unique<cSwitchData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

// The two halves are guarded separately: the capacity is fixed once, and the temporary rows are
// made only while their list is empty. Unlike the main rows, those are created here at once.
void DBSwitch::setArraySize(int sizeIn, int levelTemporarySizeIn) {
    if (mCapacity == 0 && sizeIn > 0) {
        mCapacity = sizeIn;
        mData.reserve(static_cast<size_t>(sizeIn));
    }
    if (levelTemporarySizeIn > 0 && mData_LevelTemporary.empty()) {
        for (int i = 0; i < levelTemporarySizeIn; i++)
            cr_LevelTemporary();
        resetLevelTemporarySwitches();
    }
}

cSwitchData* DBSwitch::cr(int indexIn, bool isPermanentIn, std::shared_ptr<cAction> action_OnActivateIn,
                          std::shared_ptr<cAction> action_OnDeactivateIn, const std::string& nameIn, cLock* lockIn,
                          const cFlag* flagIn, cPOIData* belongToPOIData) {
    // Compared before the row is made, while mTotal is still the index it will get.
    if (indexIn != mTotal)
        cUtil::log(cTextCol::red("IMPORTANT ERROR! Switch index doesnt match real one! Indexlabel=" +
                                 std::to_string(indexIn) + ", real index=" + std::to_string(mTotal)));
    cSwitchData* s = cr();
    if (!s) return nullptr;
    s->mName = nameIn;
    s->mIsPermanent = isPermanentIn;
    s->mAction_OnActivate = std::move(action_OnActivateIn);
    s->mAction_OnDeactivate = std::move(action_OnDeactivateIn);
    s->mLock = lockIn;
    // The flag is copied, so the caller's may go away; the lock is kept as a pointer and must
    // outlive the row's use of it.
    if (flagIn) s->mFlagData = std::make_unique<cFlag>(*flagIn);
    s->mBelongsToPOIData = belongToPOIData;
    // Announced now, listed by completeLoadDatabase, so the place's list is made once at its exact size.
    if (belongToPOIData && belongToPOIData->mProsperityData)
        ++belongToPOIData->mProsperityData->mSwitch_INITDATABASEPRECOUNT;
    return s;
}

cSwitchData* DBSwitch::get(int indexIn) {
    // The assert is gone in builds with NDEBUG, where a bad index would read outside the table.
    assert(indexIn >= 0 && indexIn < mTotal && "DBSwitch::get takes a row number of the table");
    return mData[static_cast<size_t>(indexIn)].get();
}

bool DBSwitch::hasBeenActivated(int indexIn) {
    return get(indexIn)->mIsActive;
}

cSwitchData* DBSwitch::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[indexIn].get();
}

bool DBSwitch::hasBeenActivatedSafe(int indexIn) {
    const cSwitchData* s = getSafe(indexIn);
    return s && s->mIsActive;
}

bool DBSwitch::hasBeenActivated_ANDISPERMANENT(int indexIn) {
    const cSwitchData* s = getSafe(indexIn);
    return s && s->mIsActive && s->mIsPermanent;
}

bool DBSwitch::hasLockThatNeedsAttention_Safe(int indexIn) {
    const cSwitchData* s = getSafe(indexIn);
    return s && !s->mIsActive && s->mLock;
}

void DBSwitch::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mCapacity = 0;
    mData_LevelTemporary.clear();
}

// Permanent switches are reset too. Only the per-game state changes: rows, names, actions and
// links stay.
void DBSwitch::resetToEmpty_ForNewGame() {
    // A gate opened in an earlier game of this run must be met again.
    for (auto& s : mData) {
        if (!s) continue;
        s->mIsActive = false;
        if (s->mLock) s->mLock->setAllLocked();
    }
    resetLevelTemporarySwitches();
}
cSwitchData* DBSwitch::cr_LevelTemporary() {
    auto row = std::make_unique<cSwitchData>();
    row->mIndexInDatabase = static_cast<int>(mData_LevelTemporary.size());
    mData_LevelTemporary.push_back(std::move(row));
    return mData_LevelTemporary.back().get();
}

// Row 0 may exist, yet it is refused here, so 0 can stand for no switch.
cSwitchData* DBSwitch::getSafe_MustNotBe0(int indexIn) {
    return indexIn == 0 ? nullptr : getSafe(indexIn);
}

cSwitchData* DBSwitch::getSafe_LevelTemporary(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData_LevelTemporary.size())) return nullptr;
    return mData_LevelTemporary[indexIn].get();
}

void DBSwitch::resetLevelTemporarySwitches() {
    for (auto& s : mData_LevelTemporary)
        if (s) s->mIsActive = false;
}

// The test matches the one in cr that raised the tracker's count, so as many switches are handed
// over as were announced.
void DBSwitch::completeLoadDatabase() {
    for (int i = 0; i < mTotal; i++) {
        cSwitchData* s = getSafe(i);
        if (!s || !s->mBelongsToPOIData || !s->mBelongsToPOIData->mProsperityData) continue;
        s->mBelongsToPOIData->mProsperityData->addSwitchToArray(s);
    }
}
