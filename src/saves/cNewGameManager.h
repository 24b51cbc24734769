#pragma once

class cGameSaveData;

// Builds a new game for a slot from the character-creation choices (the game layer's builder).
class cNewGameManager {
public:
    inline static cNewGameManager* mInstance = nullptr;
    virtual ~cNewGameManager();
    // Whether a new game was built.
    virtual bool newGame_Create(cGameSaveData* saveIn, bool saveAfter);
};
