#pragma once

// The reset routines that bring the static managers back to a clean start between games and maps.
class cResetManager {
public:
    cResetManager() = delete;

    static void reset_PrepareExitGameAndReturnToMainMenu();
};
