#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/trade/cTreasureData.h"

class cAction;
class cInventory;
class cItemData;

// The treasure chest table: registration, the claimed state and the new-game and current contents of
// every chest. The game layer builds the rows and writes and reads the chests' save block; row order is
// the block's order. Records and inventories live for the whole run.
class DBTreasure {
public:
    // How the save stored a chest: its contents equal the new-game ones, it was emptied, or they follow.
    static constexpr uint8_t SAVETYPE_UNCHANGED = 1;
    static constexpr uint8_t SAVETYPE_EMPTY = 2;
    static constexpr uint8_t SAVETYPE_HASFULLDATA = 3;

    inline static DBTreasure* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cTreasureData>> mData;
    inline static int32_t mTotal = 0;

    DBTreasure() = default;
    virtual ~DBTreasure();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Allocates the rows once; no effect when allocated.
    static void setArraySize(int32_t sizeIn);
    // A record at the next index. A label that differs from it is logged in red and the chest is
    // registered anyway, at its real position.
    static cTreasureData* cr(int32_t indexIn, cItemData* singleItemDataIn, int32_t quantityIn,
                             std::unique_ptr<cInventory> inventoryIn, std::shared_ptr<cAction> action_OnActivateIn,
                             const std::string& nameIn);
    static cTreasureData* get(int32_t indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // None for a negative index, one beyond the capacity, or an unfilled row.
    static cTreasureData* getSafe(int32_t indexIn);
    static bool hasBeenClaimed(int32_t indexIn) { return get(indexIn)->mHasBeenClaimed; }
    static bool hasBeenClaimedSafe(int32_t indexIn);
    // Every chest unclaimed and unchanged: before a new game or a load.
    static void resetToEmpty_ForNewGame();
    // Builds the current contents of every chest with new-game contents from how the save stored it;
    // once when the game state starts, after any save was read.
    static void reset_FinallyCopyAllDefaultInvToCurrent();
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
