/*
 * Tells whether a player's lure has a scene object out, and puts the fishing state back to idle
 * for a new game.
 */
#include "minigames/fishing/cFishingGameData.h"

#include "platform/Object.h"

bool cFishingGameData::hasActiveLureGameObject(pf::Object*& lureOut) const {
    lureOut = mMinigame_LureObject.mIsActive ? mMinigame_LureObject.mGameObject : nullptr;
    return lureOut != nullptr;
}

void cFishingGameData::resetForNewGame() {
    mMinigame_Catching_CurrentFishingArea = nullptr;
    mCurrentState = 0;
    mMinigame_IsReeling = false;
}
