#include "saves/cNewGameManagerBH.h"

cNewGameManagerBH::cNewGameManagerBH() {
    mInstance = this;
}

bool cNewGameManagerBH::newGame_Create(cGameSaveData*, bool) {
    return false;
}
