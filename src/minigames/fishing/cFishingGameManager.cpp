#include "minigames/fishing/cFishingGameManager.h"

#include "combat/cFormulaManagerBH.h"
#include "items/cItemData.h"

#include "entities/cEntity.h"
#include "minigames/fishing/cFishingGameData.h"

void cFishingGameManager::deactivate_IfEntity(cEntity* e) {
    if (e && e->mFishingData) deactivate_Now(e->mFishingData);
}

void cFishingGameManager::deactivate_Now(cFishingGameData* f) {
    if (!f) return;
    f->mCurrentState = cFishingGameData::STATE_NOTFISHING;
    f->mIsReeling = false;
}

bool cFishingGameManager::input_ShouldUpdateCombat(const cFishingGameData* f) {
    return !f || f->mCurrentState == cFishingGameData::STATE_NOTFISHING ||
           f->mCurrentState == cFishingGameData::STATE_ABOUTTOCAST;
}

bool cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow() {
    if (mFishingJournal_TotalFish_ItemDataArray.empty()) return false;
    for (cItemData* f : mFishingJournal_TotalFish_ItemDataArray)
        if (!f || !f->mFishingData || cFormulaManagerBH::journal_Fishing_CalcCompletion(f->mFishingData.get()) < 1.0f)
            return false;
    return true;
}
