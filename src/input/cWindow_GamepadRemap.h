#pragma once

class cPlayer;

// The gamepad remap wizard. Until the window framework brings it, nothing remaps and no user
// binding set exists, so a joined pad keeps its default mapping.
class cWindow_GamepadRemap {
public:
    inline static bool mHasLoadedAUserSetting = false;

    cWindow_GamepadRemap() = delete;

    static bool isRemapping() { return false; }
    static bool exists() { return false; }
    static void detectButtonPressAndAssign(int /*joypadIndex*/) {}
    static void detection_Apply_FromJoined(cPlayer* /*p*/) {}
};
