#pragma once

class cDifficultySettings;

// The reset routines that bring the static managers back to a clean start between games and maps. The
// order of the steps is part of the contract: later steps rely on earlier ones (live objects are released
// before their placeholder lists are emptied).
class cResetManager {
public:
    cResetManager() = delete;

    static void reset_PrepareForNewGame();
    // The game modes and the speedrun clock, as the slot list leaves them before a game is chosen.
    static void reset_GameModes();
    static void reset_PrepareForNewMapLoad(cDifficultySettings* difficultyIn);
    static void reset_PrepareExitGameAndReturnToMainMenu();
};
