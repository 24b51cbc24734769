#include "story/DBSwitch.h"

DBSwitch::~DBSwitch() {
    if (mInstance == this) mInstance = nullptr;
}

cSwitchData* DBSwitch::cr() {
    auto row = std::make_unique<cSwitchData>();
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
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
    mData_LevelTemporary.clear();
}

void DBSwitch::resetToEmpty_ForNewGame() {
    for (auto& s : mData)
        if (s) s->mIsActive = false;
    resetLevelTemporarySwitches();
}
cSwitchData* DBSwitch::cr_LevelTemporary() {
    auto row = std::make_unique<cSwitchData>();
    row->mIndexInDatabase = static_cast<int>(mData_LevelTemporary.size());
    mData_LevelTemporary.push_back(std::move(row));
    return mData_LevelTemporary.back().get();
}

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
