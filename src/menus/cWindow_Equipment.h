#pragma once

#include "ui/cWindow.h"

// A seat's equipment window.
class cWindow_Equipment : public cWindow {
public:
    inline static cWindow_Equipment* mSpecificClassInstance = nullptr;
    // LATER(menus): equipment cells
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_Equipment();
    ~cWindow_Equipment() override;
};
