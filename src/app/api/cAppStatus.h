#pragma once

class cAppState;

// What the entry object answers to every folder below it: which app state runs and whether the window has
// focus. The entry object (app/cCore) sets these and derives from this record, so cCore's own readers and
// everyone else read the same fields.
class cAppStatus {
public:
    inline static bool mWindowHasFocus = true;
    inline static cAppState* mAppState_Current = nullptr;
    inline static bool mAppState_QuickBool_IsInSplash = false;
    inline static bool mAppState_QuickBool_IsInMainMenu = false;
    inline static bool mAppState_QuickBool_IsInGame = false;
    // The splash has begun its first loading stage: templates built before it (while the pools are prepared)
    // stay without their skeletons.
    inline static bool mHasSplashBeenInit = false;

    static bool isInSplash() { return mAppState_QuickBool_IsInSplash; }
    static bool isInMainMenu() { return mAppState_QuickBool_IsInMainMenu; }
    static bool isInGame() { return mAppState_QuickBool_IsInGame; }
};
