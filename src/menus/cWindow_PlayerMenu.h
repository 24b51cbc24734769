#pragma once

#include "ui/cWindow.h"

// A seat's player menu hub.
class cWindow_PlayerMenu : public cWindow {
public:
    inline static cWindow_PlayerMenu* mSpecificClassInstance = nullptr;
    // LATER(menus): player menu rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_PlayerMenu();
    ~cWindow_PlayerMenu() override;
};
