#include "minigames/fishing/cFishingGameData.h"

bool cFishingGameData::hasActiveLureGameObject(pf::Object*& lureOut) const {
    lureOut = mCurrentState != STATE_NOTFISHING ? mLure : nullptr;
    return lureOut != nullptr;
}

void cFishingGameData::resetForNewGame() {
    mFishingArea = nullptr;
    mCurrentState = STATE_NOTFISHING;
    mIsReeling = false;
    mLure = nullptr;
}
