#pragma once

#include "ui/cWindow.h"

// A seat's main side panel of detail boxes.
class cWindow_SmartBoxModular_Main : public cWindow {
public:
    inline static cWindow_SmartBoxModular_Main* mSpecificClassInstance = nullptr;
    bool mSomethingChanged = false;
    void setSomethingChanged_ForceSyncSmartBoxes_() { mSomethingChanged = true; }
    cWindow_SmartBoxModular_Main();
    ~cWindow_SmartBoxModular_Main() override;
};
