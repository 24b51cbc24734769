#pragma once

class cWindow;

// Marks a window as reachable by the joypad cursor and says how its buttons are navigated: by the
// neighbours each button was given, or by searching the nearest button in the pressed direction.
// A window without one is never focused. Made and owned by cWindow::joypad_CreateExtension.
class cJoypadExtension_Window {
public:
    static constexpr int NAVIGATIONTYPE_PREBAKED = 0;
    static constexpr int NAVIGATIONTYPE_CALCULATENEAREST = 1;

    cWindow* mParentWindow = nullptr;
    int mNavigationType = NAVIGATIONTYPE_PREBAKED;

    cJoypadExtension_Window(cWindow* parentWindowIn, int navigationType)
        : mParentWindow(parentWindowIn), mNavigationType(navigationType) {}
};
