#pragma once

#include "ui/cWindow.h"

// A seat's creature party window.
class cWindow_CreatureParty : public cWindow {
public:
    inline static cWindow_CreatureParty* mSpecificClassInstance = nullptr;
    // LATER(menus): creature party rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_CreatureParty();
    ~cWindow_CreatureParty() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
