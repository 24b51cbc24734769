#include "entities/cPlayer.h"

#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "input/cInputManager.h"
#include "input/cWindow_Thumbpads.h"

cPlayer::cPlayer(int indexIn) : mPlayerIndexInContainer(indexIn) {
    mInputManager_Mem = std::make_unique<cInputManager>(this, indexIn == 0);
}

cPlayer::~cPlayer() = default;

cPlayer* cPlayer::getOtherPlayer() const {
    if (isMainPlayer()) return getPlayer2();
    return mMainPlayer;
}

cInteractionManager* cPlayer::getInteractionManager() const {
    return mCurrentlyControllingEntity ? mCurrentlyControllingEntity->mInteractionManager : nullptr;
}

void cPlayer::setPlayerActive(bool valIn) {
    mIsActive_ = valIn;
}

void cPlayer::setCurrentlyControllingEntity(cEntity* e, bool /*syncPlayerWindow*/) {
    if (mCurrentlyControllingEntity && mCurrentlyControllingEntity->mControllingPlayer == this)
        mCurrentlyControllingEntity->mControllingPlayer = nullptr;
    mCurrentlyControllingEntity = e;
    if (e) e->mControllingPlayer = this;
}

void cPlayer::staticContainer_Init() {
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        if (mOwnedSeats[i]) continue;
        mOwnedSeats[i] = std::make_unique<cPlayer>(i);
        mStaticContainer_Array[i] = mOwnedSeats[i].get();
    }
    mStaticContainer_TotalPlayers = MAX_PLAYERS;
    mMainPlayer = mStaticContainer_Array[0];
    mMainPlayer->mIsActive_ = true;
    // Phones steer with the on-screen sticks; the game state opens them once it exists.
    if (cUtil::isMobile()) cWindow_Thumbpads::createInScene()->setActive(true, false);
}

void cPlayer::staticContainer_Clear() {
    mMainPlayer = nullptr;
    mStaticContainer_Array = {};
    mStaticContainer_TotalPlayers = 0;
    m2PlayerModeActive = false;
    for (auto& s : mOwnedSeats)
        s.reset();
}

void cPlayer::staticContainer_UpdateInputManagers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[i];
        if (p && p->mIsActive_ && p->mInputManager_Mem) p->mInputManager_Mem->inputFlow_Update();
    }
    // Until the seat's entity walks, the developer log shows what the main seat's input means.
    if (mMainPlayer && mMainPlayer->mInputManager_Mem && !mMainPlayer->mCurrentlyControllingEntity)
        mMainPlayer->mInputManager_Mem->debugLog_VectorsIfChanged();
}

void cPlayer::staticContainer_ResetInputManagers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[i];
        if (p && p->mInputManager_Mem) p->mInputManager_Mem->reset_Everything(true, false);
    }
}
