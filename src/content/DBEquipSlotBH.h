#pragma once

#include "items/DBEquipSlot.h"

// The game's equip slot table, built in code: two hands, ten worn pieces, the book, two quivers,
// six rings and the fishing bait.
class DBEquipSlotBH : public DBEquipSlot {
public:
    static constexpr int EQUIP_TOTAL_SLOTS = 22;
    static constexpr int EQUIP_TOTAL_SLOTS_THAT_HAVE_ARMOUR_TYPE = 6;
    // Row ids, which saves and item definitions store.
    static constexpr int ID_HAND_B = 0;
    static constexpr int ID_HAND_F = 1;
    static constexpr int ID_AMMO_ARROW = 13;
    static constexpr int ID_AMMO_BOLT = 14;
    static constexpr int ID_RING_0 = 15;
    static constexpr int ID_RING_5 = 20;

    inline static cEquipSlotData* EQUIP_SLOT_HAND_B = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_HAND_F = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_HEAD = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_TORSO = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_ARMS = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_GLOVES = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_LEGS = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_BOOTS = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RELIC = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_CAPE = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_BELT = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_NECKLACE = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_BOOK = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_AMMO_ARROW = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_AMMO_BOLT = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_0 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_1 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_2 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_3 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_4 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_RING_5 = nullptr;
    inline static cEquipSlotData* EQUIP_SLOT_FISHING_BAIT = nullptr;

    DBEquipSlotBH();
    void loadDatabase() override;

    // cr with the slot names of the language table.
    static cEquipSlotData* crE(cEquipSlotData*& refIn, bool isWeapon_Main, bool isWeapon_Secondary,
                               cEquipSlotData* relyOnOtherSlot, cSkillData* otherSlotMustHaveItemWithThisSkill);
    // How many unique buffs an equipment definition of that slot may carry; 0 for any other id.
    static int getItemMaxUniqueBuffsDefaultFromEquipSlot(int equipSlotIn);
    static bool isRingSlot(int slotIn) { return slotIn >= ID_RING_0 && slotIn <= ID_RING_5; }
    // Empties the table and forgets the named rows with it, so no caller holds a freed row.
    static void resetAllForTest();
};
