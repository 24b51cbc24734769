#include "minigames/fishing/cFishingGameManager.h"

#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "items/cItemData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"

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

void cFishingGameManager::fishingJournal_AddFishItemDataFromItemDataInit(cItemData* itemDataIn) {
    auto& list = mFishingJournal_TotalFish_ItemDataArray;
    if (!itemDataIn) return;
    if (list.capacity() == 0)
        list.reserve(cGameSettings::FISHING_JOURNAL_TOTAL_FISH_ARRAYSIZE__JUSTUSEDFORARRAYCREATION_MAYBEINCORRECT);
    // A kind listed twice would be written twice by the journals block.
    if (std::find(list.begin(), list.end(), itemDataIn) != list.end()) return;
    list.push_back(itemDataIn);
}

void cFishingGameManager::fishingJournal_ResetForNewGame() {
    for (cItemData* d : mFishingJournal_TotalFish_ItemDataArray)
        if (d && d->mFishingData) d->mFishingData->resetForNewGame_();
    for (int i = 0; i < DBFishingArea::mTotal; i++)
        if (cFishingAreaData* a = DBFishingArea::getSafe(i)) a->resetForNewGame();
}
