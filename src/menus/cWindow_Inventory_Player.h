#pragma once

#include "ui/cWindow.h"

// A seat's inventory window.
class cWindow_Inventory_Player : public cWindow {
public:
    inline static cWindow_Inventory_Player* mSpecificClassInstance = nullptr;
    // LATER(menus): inventory cells
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    cWindow_Inventory_Player();
    ~cWindow_Inventory_Player() override;
};
