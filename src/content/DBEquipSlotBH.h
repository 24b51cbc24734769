#pragma once

#include "items/DBEquipSlot.h"

// The game's equip slot table, built in code.
class DBEquipSlotBH : public DBEquipSlot {
public:
    inline static cEquipSlotData* EQUIP_SLOT_AMMO_ARROW = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_AMMO_BOLT = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_BOOK = nullptr;

    DBEquipSlotBH();
    void loadDatabase() override;
};
