#pragma once

class cEntity;

// The row of status icons of an entity on a statistics panel.
class cGUIModule_StatusIconBar {
public:
    bool mIsVisible = false;
    // LATER(ui): status icons
    // Shows the entity's active statuses; the icon images come with the panel layout.
    void sync(cEntity* e);
};
