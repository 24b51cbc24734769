#pragma once

#include "ui/cWindow.h"

// The pending rewards window.
class cWindow_Rewards : public cWindow {
public:
    inline static cWindow_Rewards* mSpecificClassInstance = nullptr;

    cWindow_Rewards();
    ~cWindow_Rewards() override;
    void onActivated() override;
    void onDeactivated() override;
};
