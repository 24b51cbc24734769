/*
 * Holds the achievement rows from creation to unlocking. makeInAdvance creates rows that other
 * code can point at before the table exists, cr moves each one into the next slot and fills it,
 * and processAchievement unlocks it during play. The table's state is static and shared, and
 * mTotal serves as both the row count and the next free slot. Each row has two flags, one for the
 * saved game and one for the running game, which are checked separately.
 */
#include "story/DBAchievement.h"

#include <algorithm>

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/trade/cReward.h"
#include "rules/cGameChanger.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGameSaveManager.h"

DBAchievement::~DBAchievement() {
    // If mInstance already points to another object, it is left alone.
    if (mInstance == this) mInstance = nullptr;
}

void DBAchievement::setArraySize(int sizeIn) {
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

// The row is a separate heap object, so the returned pointer stays valid when the list grows and
// when cr later moves ownership into the table.
cAchievementData* DBAchievement::makeInAdvance(cAchievementData*& fieldIn) {
    mMadeInAdvance.push_back(std::make_unique<cAchievementData>());
    fieldIn = mMadeInAdvance.back().get();
    // The field's address is remembered, not its value, so resetAllForTest can null it. The field
    // must therefore still exist at that time.
    if (std::find(mFields.begin(), mFields.end(), &fieldIn) == mFields.end()) mFields.push_back(&fieldIn);
    return fieldIn;
}

cAchievementData* DBAchievement::cr(cAchievementData*& fieldIn, int requirementInt, const std::string& nameIn,
                                    const std::string& descriptionIn, const std::string& googlePlayIDIn,
                                    std::unique_ptr<cReward> rewardOnCompletion) {
    if (mData.empty()) setArraySize(60);
    // With 60 slots, rows 0 to 59 fit and the next call is refused before the field or its waiting
    // row is touched.
    if (mTotal >= static_cast<int>(mData.size())) {
        cUtil::log(cTextCol::red("ERROR! Achievement table full! Achievement name=" + nameIn));
        return nullptr;
    }
    std::unique_ptr<cAchievementData> owned;
    // Looks for the waiting row by address. A null field, or one whose row was already registered,
    // finds nothing and gets a new row.
    auto pending = std::find_if(mMadeInAdvance.begin(), mMadeInAdvance.end(),
                                [&](const std::unique_ptr<cAchievementData>& a) { return a.get() == fieldIn; });
    if (fieldIn && pending != mMadeInAdvance.end()) {
        owned = std::move(*pending);
        mMadeInAdvance.erase(pending);
    } else {
        owned = std::make_unique<cAchievementData>();
    }
    cAchievementData* a = owned.get();
    fieldIn = a;
    if (std::find(mFields.begin(), mFields.end(), &fieldIn) == mFields.end()) mFields.push_back(&fieldIn);
    // Must run before the index is overwritten below: a row numbered 2 that arrives while mTotal
    // is 0 is logged and then becomes row 0.
    if (a->mIndexInDatabase != mTotal)
        cUtil::log(cTextCol::red("ERRRORR! AChievement Index is=" + std::to_string(a->mIndexInDatabase) +
                                 " when it should be " + std::to_string(mTotal) + "! Achievement name=" + nameIn));
    mData[static_cast<size_t>(mTotal)] = std::move(owned);
    a->mIndexInDatabase = mTotal;
    a->mName = nameIn;
    a->mDescription = descriptionIn;
    a->mGooglePlayID = googlePlayIDIn;
    a->mRequirementInt = requirementInt;
    a->mRewardOnCompletion = std::move(rewardOnCompletion);
    mTotal++;
    return a;
}

cAchievementData* DBAchievement::get(int indexIn) {
    return mData[static_cast<size_t>(indexIn)].get();
}

cAchievementData* DBAchievement::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

// Compares addresses only and never reads through the pointer.
bool DBAchievement::holds(const cAchievementData* a) {
    if (!a) return false;
    for (const auto& r : mData)
        if (r.get() == a) return true;
    for (const auto& r : mMadeInAdvance)
        if (r.get() == a) return true;
    return false;
}

void DBAchievement::resetAllForTest() {
    // Writes through the remembered addresses, so it has to come before mFields is cleared.
    for (cAchievementData** f : mFields)
        *f = nullptr;
    mFields.clear();
    mData.clear();
    mMadeInAdvance.clear();
    mTotal = 0;
    // Restarts the running numbers together with mTotal, so that both count from 0 on the next
    // build.
    cAchievementData::mStaticIndexCounter_InitOnly = 0;
}

void DBAchievement::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; i++) {
        cAchievementData* a = getSafe(i);
        if (!a) continue;
        a->mHasBeenAchieved_OnceAndSaved = false;
        a->mHasBeenAchieved_ThisSession = false;
    }
}

void DBAchievement::processAchievement(cAchievementData* achievementIn, bool saveGame) {
    if (!achievementIn || achievementIn->mHasBeenAchieved_ThisSession) return;
    // Set before the reward is given, so a nested call for the same row stops at the check above.
    achievementIn->mHasBeenAchieved_ThisSession = true;
    if (!achievementIn->mHasBeenAchieved_OnceAndSaved) {
        cUtil::log("成就已解锁! " + achievementIn->mName);
        achievementIn->mHasBeenAchieved_OnceAndSaved = true;
        if (achievementIn->mRewardOnCompletion)
            cGameChanger::reward_Give_AllPlayers(achievementIn->mRewardOnCompletion.get(), true, true);
    }
    // A row unlocked in an earlier run of this saved game is reported again: the platform may never have
    // heard of it (another device, a failed report).
    cAndroidGooglePlay::achievement_Unlock(achievementIn);
    // Requested last, once the flags are set and the reward has been handed out.
    if (saveGame) cGameSaveManager::autoSave_Request(true);
}
