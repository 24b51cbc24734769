#include "minigames/cards/cCardGameManager.h"

#include "ambience/cAudioMusic.h"
#include "core/cGameTimer.h"
#include "ui/hud/cWindow_BigBlack.h"
#include "ui/hud/cWindow_Minimap.h"

void cCardGameManager::request_Play() {
    mIsActive = true;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, true);
    cAudioMusic::playCardGameMusic();
}

void cCardGameManager::request_Play(cPlayerData* playerIn, cCharacterData* challengerIn) {
    mPlayer1 = {};
    mPlayer2 = {};
    mPlayer1.mBelongTo_Player = playerIn;
    mPlayer2.mBelongTo_Character = challengerIn;
    request_Play();
    request_Start_Fulfil();
}

void cCardGameManager::request_Play(cPlayerData* player1In, cPlayerData* player2In) {
    mPlayer1 = {};
    mPlayer2 = {};
    mPlayer1.mBelongTo_Player = player1In;
    mPlayer2.mBelongTo_Player = player2In;
    request_Play();
    request_Start_Fulfil();
}

void cCardGameManager::request_Start_Fulfil() {
    if (cWindow_BigBlack* b = cWindow_BigBlack::mSpecificClassInstance) b->setActive(true, true);
}

void cCardGameManager::request_Quit(bool) {
    if (mIsActive) mIsClosing = true;
}

void cCardGameManager::request_Quit_Fulfil() {
    // The map's music (or a place's) comes back only after a match.
    if (mIsActive) cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    mIsActive = false;
    mIsClosing = false;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_PLAYINGCARDGAME, false);
    if (cWindow_BigBlack* b = cWindow_BigBlack::mSpecificClassInstance) b->setActive(false, true);
    if (cWindow_Minimap* m = cWindow_Minimap::mSpecificClassInstance) m->sync(true, false);
}

void cCardGameManager::resetFromReturnToMainMenu() {
    mHasInitForCurrentSave = false;
    mPlayer1.mDeck = nullptr;
    mPlayer2.mDeck = nullptr;
}
