#pragma once

#include "saves/cNewGameManager.h"
#include "world/cMapPosition.h"

// This game's new-game builder.
class cNewGameManagerBH : public cNewGameManager {
public:
    // Where a new game starts.
    inline static cMapPosition NEWGAME_STARTINGPOSITION;

    cNewGameManagerBH();
    // LATER(saves): new-game reset and player set-up
    // The new-game reset and the player set-up come with the saves subsystem; no game is built yet.
    bool newGame_Create(cGameSaveData* saveIn, bool saveAfter) override;
};
