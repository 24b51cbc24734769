#pragma once

#include "ui/cWindow.h"

class cTouch;

// A seat's main side panel of detail boxes.
class cWindow_SmartBoxModular_Main : public cWindow {
public:
    inline static cWindow_SmartBoxModular_Main* mSpecificClassInstance = nullptr;
    bool mSomethingChanged = false;
    void setSomethingChanged_ForceSyncSmartBoxes_() { mSomethingChanged = true; }
    // A touch on a button shows that button's details; the panels arrive with their Parts. LATER(ui)
    void updateHovering_SetFromTouch(cGUIButton*, cTouch*) {}
    cWindow_SmartBoxModular_Main();
    ~cWindow_SmartBoxModular_Main() override;
};
