#pragma once

#include "ui/cWindow.h"

// The shared options window; closing it saves the settings file.
class cWindow_Options : public cWindow {
public:
    inline static cWindow_Options* mSpecificClassInstance = nullptr;
    cGUIButton* mButton_Command = nullptr;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cWindow_Options();
    ~cWindow_Options() override;
    void onActivated() override;
    void onDeactivated() override;
};
