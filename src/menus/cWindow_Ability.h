#pragma once

#include "ui/cWindow.h"

// A seat's ability window.
class cWindow_Ability : public cWindow {
public:
    inline static cWindow_Ability* mSpecificClassInstance = nullptr;
    // LATER(menus): ability rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    // Only the cooldown overlays, after a cast.
    void sync_CooldownsOnly() {}
    cWindow_Ability();
    ~cWindow_Ability() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
