#pragma once

#include <memory>
#include <span>
#include <vector>

#include "items/cEquipSlotData.h"

// The equipment slot table, loaded in stage 1.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBEquipSlot {
public:
    inline static DBEquipSlot* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cEquipSlotData>> mData;
    inline static int mTotal = 0;
    // -1 when the game has no such slot.
    inline static int mEquipSlotIndex_Weapon_Main = -1;
    inline static int mEquipSlotIndex_Weapon_Secondary = -1;

    DBEquipSlot() = default;
    virtual ~DBEquipSlot();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Makes room for the rows; a second call keeps what is there.
    static void setArraySize(int sizeIn);
    // A new empty row at the next index.
    static cEquipSlotData* cr();
    // A row at the next index, named from entry mTotal of the language array and stored through
    // refIn; a weapon-hand flag also names the table's main or secondary weapon slot.
    static cEquipSlotData* cr(cEquipSlotData*& refIn, std::span<cLanguageContainer> languageArrayIn, bool isWeapon_Main,
                              bool isWeapon_Secondary, cEquipSlotData* relyOnOtherSlot,
                              cSkillData* otherSlotMustHaveItemWithThisSkill);
    // The row at an index the caller knows is valid.
    static cEquipSlotData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an index, or none for a negative or too large index.
    static cEquipSlotData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
