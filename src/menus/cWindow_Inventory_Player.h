#pragma once

#include <string>

#include "menus/cWindow_Inventory.h"

class cEntity;

// A seat's own inventory: the items its controlled entity carries.
class cWindow_Inventory_Player : public cWindow_Inventory {
public:
    inline static cWindow_Inventory_Player* mSpecificClassInstance = nullptr;
    inline static cWindow_Inventory_Player* mSpecificClassInstance_Player2 = nullptr;
    inline static const std::string TITLE = "Inventory";

    explicit cWindow_Inventory_Player(bool isForPlayer2In = false);
    // The window under parentIn (the GUI root's window parent when none), from the stand-in layout.
    static cWindow_Inventory_Player* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Inventory_Player() override;
    // Binds the entity's carried items, leaving the window as it is.
    void syncToEntity(cEntity* e);
    void onCreate() override;
    // Closing the player's own inventory makes the player's interaction finder collect its candidates anew.
    void onDeactivated() override;
};
