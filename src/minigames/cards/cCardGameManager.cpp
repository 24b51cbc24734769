#include "minigames/cards/cCardGameManager.h"

#include "core/cGameTimer.h"

void cCardGameManager::request_Play() {
    mIsActive = true;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, true);
}

void cCardGameManager::request_Quit(bool) {
    if (mIsActive) mIsClosing = true;
}

void cCardGameManager::request_Quit_Fulfil() {
    mIsActive = false;
    mIsClosing = false;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, false);
}

void cCardGameManager::resetFromReturnToMainMenu() {
    mHasInitForCurrentSave = false;
    mPlayer1.mDeck = nullptr;
    mPlayer2.mDeck = nullptr;
}
