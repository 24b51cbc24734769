#pragma once

class cEquipSlotData;
class cItem;

// One equipment slot of a player: its row and the item worn (the item stays in the inventory).
class cEquipSlot {
public:
    cEquipSlotData* mEquipSlotData = nullptr;
    cItem* mItem = nullptr;

    explicit cEquipSlot(int slotIndexIn);
    void reset() { mItem = nullptr; }
};
