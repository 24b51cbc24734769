#include "minigames/fishing/cFishingGameManager.h"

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
