#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cClickInfo;
class cGUIButton;
class cPlayer;
class cWindow;
namespace pf {
class Object;
}

// The GUI root: a component at the root of the interface canvas whose state is static. It keeps the
// window stack (index 0 is the top) with the two open-window flags, routes the seats' mouse and
// touch clicks through the stack, and computes the GUI scale factors.
class cGUIManager : public pf::Component {
public:
    static constexpr int STACK_INITIAL = 40;
    static constexpr int STACK_GROWTH = 10;

    inline static cGUIManager* mInstance = nullptr;
    // Set once a resolution change has happened: from then on hit boxes and window places are
    // refreshed whenever the screen height differs from the one they were made for.
    inline static bool SCREENRESCHANGE_RECALC_BUTTONPIXELSIZES = false;
    inline static bool SCREENRESCHANGE_RECALC_WINDOW_POSITIONS = false;
    inline static pf::Object* mTransform_CurrentSubScaleObject = nullptr;
    // The dragged item icon's parent.
    pf::Object* mGameObjectContainer_DragAndDrop = nullptr;
    // Entries 0 to mWindowContainer_Total - 1 are the open windows, the rest null.
    inline static std::vector<cWindow*> mWindowContainer = std::vector<cWindow*>(STACK_INITIAL, nullptr);
    inline static int mWindowContainer_Total = 0;
    inline static bool mWindowContainer_AreAnyNonCriticalWindowsOpen = false;
    inline static bool mWindowContainer_AreAnyCriticalWindowsOpen = false;
    inline static std::vector<cWindow*> mSmartBox_Windows;
    inline static cWindow* mSmartBox_Window_Main = nullptr;
    // The sub-scale object's scale as the scene made it; the aspect-ratio shrink is taken from it.
    inline static float mSubScaleObject_TemplateScale = 1.0f;

    void onCreate() override;
    void onDestroy() override;
    // Watches the window size: a PC window can be resized at any time, and open windows must then
    // be placed again at once, not only at their next opening.
    void update() override;

    // Opening inserts at the top (an open window only moves to the top); closing removes and
    // recomputes the flags. The window's activation step runs in between.
    static void window_SetActive(cWindow* windowIn, bool isActiveIn, bool pushToTopIfAlreadyActive, bool notifyJoypad);
    static void window_PushToTop(cWindow* windowIn, int alreadyFoundIndex);
    static void window_Remove(cWindow* windowIn);
    // Drops a window that is going away without running its close handlers.
    static void window_Forget(cWindow* windowIn);
    static bool window_IsAtTop_NotSmartbox(cWindow* windowIn);
    static int window_IndexOf(const cWindow* windowIn);

    // Offers a mouse or touch click of its seat to the stack; true when a window claimed it. The walk
    // re-reads the stack at every step, so windows opened or closed by an action shift what is left.
    static bool clicks_RouteMouseOrTouch(cClickInfo* clickInfoIn);
    // The hover test for dragging and the detail panels: a joypad-driven test (or one without a
    // click) takes the seat's focused button; otherwise the seat's windows not excluded are tested
    // from the top, only critical ones while one is open, and a barrier that misses ends the search.
    static bool hovering_GetIsOverWindow(cPlayer* seatIn, const cClickInfo* sourceClickInfo, pf::Vec2 screenPosIn,
                                         cWindow*& windowRef, cGUIButton*& buttonRef,
                                         const std::vector<cWindow*>& excludeWindowsIn, float surplusMult);

    static void closeAllFromMapChange();
    static void resetAllFromGameExit();
    static void notifyPlayer2LeftGame(cPlayer* p);
    static void notifyInputTypeChanged(cPlayer* p);

    static void smartBox_AddWindow(cWindow* wIn, bool isMainIn);
    static const std::vector<cWindow*>* smartBox_GetWindows();
    static void smartBox_UpdateWindows();

    static void recalcGUIScale();
    static void notifyScreenResolutionChanged();
    static void notifyPlatformSafeAreaChanged();

    static void resetAllForTest();

private:
    int mLastSeenScreenW = 0;
    int mLastSeenScreenH = 0;
    static void recalcFlagsWithout(const cWindow* windowIn);
};
