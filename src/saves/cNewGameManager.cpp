/*
 * A base that builds nothing and always answers false.
 */
#include "saves/cNewGameManager.h"

cNewGameManager::~cNewGameManager() {
    if (mInstance == this) mInstance = nullptr;
}

bool cNewGameManager::newGame_Create(cGameSaveData*, bool) {
    return false;
}
