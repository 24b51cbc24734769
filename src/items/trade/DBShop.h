#pragma once

#include <memory>
#include <vector>

#include "items/trade/cShopData.h"

// The shop table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBShop {
public:
    inline static DBShop* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cShopData>> mData;
    inline static int mTotal = 0;

    DBShop() = default;
    virtual ~DBShop();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cShopData* cr();
    // The row at an index, or none for a negative or too large index.
    static cShopData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
