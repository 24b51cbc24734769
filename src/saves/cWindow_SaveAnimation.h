#pragma once

#include "ui/cWindow.h"

// The saving indicator.
class cWindow_SaveAnimation : public cWindow {
public:
    inline static cWindow_SaveAnimation* mSpecificClassInstance = nullptr;
    void updateManual2() override {}
    cWindow_SaveAnimation();
    ~cWindow_SaveAnimation() override;
};
