#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/cItemData.h"

class cInventory;

// The item table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBItem {
public:
    inline static DBItem* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cItemData>> mData;
    inline static int mTotal = 0;
    inline static cItemData* mCurrencyItemData = nullptr;
    inline static cItemData* mDefaultItemDragonWing = nullptr;
    inline static cItemData* mDefaultItemCrystalBean = nullptr;
    // The item shown by map-object shots that name none.
    inline static cItemData* mDefaultCombatProjectile_MapObject = nullptr;
    // Recovery item lists; empty when none.
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Potions;
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Food;
    inline static std::vector<cItemData*> mItemArray_RecoveryItems_Food_Extra;
    // The soul-bound item kinds.
    inline static std::vector<cItemData*> mSoulBound_ArrayForPlayers;
    inline static int mSoulBound_ArrayForPlayers_TotalCount = 0;

    // Draws a random kind of the list up to 10 times; the first that the inventory holds, or none.
    static cItemData* getRandomItem_CheckInv_Max10Attempts(cInventory* inv, const std::vector<cItemData*>& a);

    DBItem() = default;
    virtual ~DBItem();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cItemData* cr();
    // The row at an index, or none for a negative or too large index.
    static cItemData* getSafe(int indexIn);
    // The row's name, or "NULL ITEM" for an index without a row (lock and reward texts show it as is).
    static std::string getNameSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
