#pragma once

#include "menus/cWindow_Inventory.h"

// The inventory of another container (a chest, the bank), opened beside the seat's own.
class cWindow_Inventory_Other : public cWindow_Inventory {
public:
    inline static cWindow_Inventory_Other* mSpecificClassInstance = nullptr;
    inline static cWindow_Inventory_Other* mSpecificClassInstance_Player2 = nullptr;

    explicit cWindow_Inventory_Other(bool isForPlayer2In = false);
    static cWindow_Inventory_Other* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Inventory_Other() override;
    void onCreate() override;
};
