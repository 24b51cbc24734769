#pragma once

#include "items/DBItem.h"
#include "platform/Component.h"

// The game's item table. A scene component: the first one created registers itself and survives
// scene changes; a later copy removes itself.
class DBItemBH : public DBItem, public pf::Component {
public:
    inline static cItemData* rGold = nullptr;
    inline static cItemData* rRawMeat_S = nullptr;
    inline static cItemData* rRawMeat_M = nullptr;
    inline static cItemData* rRawMeat_L = nullptr;
    inline static cItemData* rRawMeat_Legendary = nullptr;
    inline static cItemData* rColdOnion = nullptr;
    inline static cItemData* rFireBeans = nullptr;
    inline static cItemData* rCrystalSalts = nullptr;

    DBItemBH();
    void onCreate() override;
    void loadDatabase() override;
};
