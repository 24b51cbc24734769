#pragma once

#include <string_view>

#include "saves/cNewGameManager.h"
#include "world/cMapPosition.h"

class cEntity;

// This game's new-game builder: resets the world, takes the modes and looks from the character creation
// panel and sets up the save's three player characters with their starting items, hotbars and positions.
class cNewGameManagerBH : public cNewGameManager {
public:
    // The cellar under the inn; the command line's start option moves it for a developer's run.
    inline static const cMapPosition NEWGAME_STARTINGPOSITION_DEFAULT{366.5f, 702.5f, 1};
    inline static const cMapPosition NEWGAME_COMPANION_STARTINGPOSITION_DEFAULT{347.5f, 534.5f, 0};
    inline static cMapPosition NEWGAME_STARTINGPOSITION = NEWGAME_STARTINGPOSITION_DEFAULT;
    inline static cMapPosition NEWGAME_COMPANION_STARTINGPOSITION = NEWGAME_COMPANION_STARTINGPOSITION_DEFAULT;
    // The second player's name until the second player first joins.
    static constexpr std::string_view PLAYER2_DEFAULT_NAME_FIRSTTIMEACTIVATED_DECTED_DONTCHANGETHIS = "NULL";
    static constexpr std::string_view PLAYER2_DEFAULT_NAME_REAL = "Second Soul";
    static constexpr std::string_view COMPANION_DEFAULT_NAME = "Nameless";
    // The hotbar places the starting food and potion go to, twice over (the bar and the joypad's bank).
    static constexpr int NEWGAME_HOTBAR_MINSLOTS = 19;

    cNewGameManagerBH();
    // With saveAfter (creating a game) the modes come from the creation panel and the game is saved; without
    // (every full load builds one first) all four modes start off, so an old file never inherits the panel's
    // toggles, and nothing is written. False only when the final save is refused or fails.
    bool newGame_Create(cGameSaveData* saveDataIn, bool saveAfter) override;
    static void newGame_Create_Sub_SetupEntity(cEntity* e, const cMapPosition* mapPositionOverride);
    static void reset_PlayerEntity(cEntity* e);
    static void reset_GameSave(cGameSaveData* saveDataIn);

    // Both start positions as a fresh process has them.
    static void resetAllForTest();
};
