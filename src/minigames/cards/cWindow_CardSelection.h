#pragma once

#include "ui/cWindow.h"

// The card collection window.
class cWindow_CardSelection : public cWindow {
public:
    inline static cWindow_CardSelection* mSpecificClassInstance = nullptr;
    void sync(bool) {}
    cWindow_CardSelection();
    ~cWindow_CardSelection() override;
};
