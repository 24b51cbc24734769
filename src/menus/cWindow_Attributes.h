#pragma once

#include "ui/cWindow.h"

// A seat's attributes window.
class cWindow_Attributes : public cWindow {
public:
    inline static cWindow_Attributes* mSpecificClassInstance = nullptr;
    // LATER(menus): attribute rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_Attributes();
    ~cWindow_Attributes() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
