#pragma once

#include <string>

#include "ui/cWindow.h"

// A seat's inventory window. Until the game menus fill it, it shows its frame, title and close button.
class cWindow_Inventory_Player : public cWindow {
public:
    inline static cWindow_Inventory_Player* mSpecificClassInstance = nullptr;
    inline static cWindow_Inventory_Player* mSpecificClassInstance_Player2 = nullptr;
    inline static const std::string TITLE = "Inventory";
    // Set in the scene for the second seat's copy.
    bool mIsForPlayer2 = false;
    cGUIButton* mButton_Close = nullptr;

    // Refreshes the window from its seat's data; the rows and cells come with the game menus. LATER(menus)
    void sync() {}
    explicit cWindow_Inventory_Player(bool isForPlayer2In = false);
    // The window in the GUI root of the current scene, built from the framed window layout.
    static cWindow_Inventory_Player* createInScene(bool isForPlayer2In);
    ~cWindow_Inventory_Player() override;
    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
};
