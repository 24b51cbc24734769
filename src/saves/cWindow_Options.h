#pragma once

#include "ui/cWindow.h"

// The shared options window; closing it saves the settings file.
class cWindow_Options : public cWindow {
public:
    inline static cWindow_Options* mSpecificClassInstance = nullptr;
    cGUIButton* mButton_Command = nullptr;
    // The remap wizards: the keyboard (desktops), the main seat's pad and the second seat's pad.
    cGUIButton* mButton_KeyboardRemap = nullptr;
    cGUIButton* mButton_GamepadRemap = nullptr;
    cGUIButton* mButton_GamepadRemap_P2 = nullptr;
    cGUIButton* mButton_Close = nullptr;
    // Saves and leaves for the main menu.
    cGUIButton* mButton_MainMenu = nullptr;
    // Makes the window in the current scene's GUI, unless it exists.
    static cWindow_Options* createInScene();
    void onCreate() override;
    void fullyInit() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cWindow_Options();
    ~cWindow_Options() override;
    void onActivated() override;
    void onDeactivated() override;
};
