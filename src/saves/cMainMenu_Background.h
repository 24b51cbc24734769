#pragma once

// The animated main-menu background.
class cMainMenu_Background {
public:
    cMainMenu_Background() = delete;
    inline static bool mHasFullyInit = false;
    // Initialises the background if it exists.
    static void fullyInit();
};
