#pragma once

#include "ui/cWindow.h"

// A seat's skills window.
class cWindow_Skills : public cWindow {
public:
    inline static cWindow_Skills* mSpecificClassInstance = nullptr;
    // LATER(menus): skill rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_Skills();
    ~cWindow_Skills() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
