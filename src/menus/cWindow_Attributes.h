#pragma once

#include "ui/cWindow.h"

// One attribute row of the attributes window (0 to 4: Str, Dex, End, Itl, Wis); the rows come with
// the game menus. LATER(menus)
class cWindow_Attributes_Sub {
public:
    int mIndexInArray = 0;
};

// A seat's attributes window.
class cWindow_Attributes : public cWindow {
public:
    inline static cWindow_Attributes* mSpecificClassInstance = nullptr;
    // LATER(menus): attribute rows
    // Refreshes the window from its seat's data; the rows and cells come with the game menus.
    void sync() {}
    // The row a button belongs to; none until the window has rows. LATER(menus)
    cWindow_Attributes_Sub* getAttributeSubItem_FromGUIButton(const cGUIButton*) { return nullptr; }
    cWindow_Attributes();
    ~cWindow_Attributes() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
