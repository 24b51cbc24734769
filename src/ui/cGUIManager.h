#pragma once

#include <vector>

class cPlayer;
class cWindow;
namespace pf {
class Object;
}

// The global window stack (top first) with the flags the input flow and the rule hub read.
class cGUIManager {
public:
    cGUIManager() = delete;

    inline static std::vector<cWindow*> mWindowContainer;
    inline static int mWindowContainer_Total = 0;
    inline static bool mWindowContainer_AreAnyCriticalWindowsOpen = false;
    inline static bool mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    // The current interface scaling node (may be none).
    inline static pf::Object* mTransform_CurrentSubScaleObject = nullptr;
    // Set by a resolution change: button sizes and window positions are measured again.
    inline static bool SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES = false;
    inline static bool SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = false;

    // An opened window goes on top; a closed one leaves the stack.
    static void window_SetActive(cWindow* windowIn, bool valIn);
    // Drops a window that is going away without running its close handlers.
    static void window_Forget(cWindow* windowIn);
    static void recalcFlags();

    static void closeAllFromMapChange();
    static void resetAllFromGameExit();
    static void notifyScreenResolutionChanged();
    static void recalcGUIScale();
    static void notifyInputTypeChanged(cPlayer* pIn);
    static void notifyPlayer2LeftGame(cPlayer* pIn);
    static void smartBox_UpdateWindows();
};
