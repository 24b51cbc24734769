#pragma once

#include "ui/cWindow.h"
class cHotbar;

// A seat's hotbar window.
class cWindow_Hotbar : public cWindow {
public:
    inline static cWindow_Hotbar* mSpecificClassInstance = nullptr;
    inline static cWindow_Hotbar* mSpecificClassInstance_Player2 = nullptr;
    cHotbar* mSyncedHotbar = nullptr;
    // Refreshes every slot from the linked seat's controlled entity; nothing without a synced hotbar.
    void sync();
    void updateManual2() override {}
    cWindow_Hotbar();
    ~cWindow_Hotbar() override;
};
