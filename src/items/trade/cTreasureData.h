#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/cInventory.h"

class cAction;
class cItem;
class cItemData;

// One treasure chest: an inventory chest (a 10-slot inventory the player takes items from by hand, opened
// as often as the game lasts, whatever is left saved) or a single-reward chest (one item quantity, once).
class cTreasureData {
public:
    int32_t mIndexInDatabase = -1;
    // The chest window's title; empty = the map object type's name.
    std::string mName;
    // A single-reward chest was claimed (or a roguelike chest generated); not saved.
    bool mHasBeenClaimed = false;
    std::shared_ptr<cAction> mAction_OnClaim;
    // The single reward kind; none for an inventory chest.
    cItemData* mReward_ItemData = nullptr;
    int32_t mReward_ItemData_Quantity = 1;
    // Created once when a game starts and reused for every game of the run; none for a chest without contents.
    std::unique_ptr<cInventory> mReward_Inventory_CurrentGame;
    // The contents a new game starts with, built at load time; none for a single-reward or empty chest.
    std::unique_ptr<cInventory> mReward_Inventory_DefaultNewGame;
    // How the last loaded save stored this chest (DBTreasure::SAVETYPE_...).
    uint8_t mLoadedDataType = 0;
    // Roguelike chests only: the seed their contents come from.
    int32_t mRogueSeedGen = 0;

    cTreasureData() = default;
    // Up to that many equipment items of the new-game contents get random unique buffs of levelIn x 3.
    void create_AddBuff(int32_t totalItemsToDo, int32_t levelIn);
    // The next equipment entry with buff slots and no buffs yet, scanned once from a random slot with
    // wrap-around; none when there is none.
    cItem* create_AddBuff_FindNextItem();
};
