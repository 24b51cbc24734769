#pragma once

#include "ui/cWindow.h"

// The open sign or book.
class cWindow_Literature : public cWindow {
public:
    inline static cWindow_Literature* mSpecificClassInstance = nullptr;

    cWindow_Literature();
    ~cWindow_Literature() override;
    void onActivated() override;
    void onDeactivated() override;
};
