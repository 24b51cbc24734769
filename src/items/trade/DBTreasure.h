#pragma once

#include <memory>
#include <vector>

#include "items/trade/cTreasureData.h"

// The treasure chest table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBTreasure {
public:
    inline static DBTreasure* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cTreasureData>> mData;
    inline static int mTotal = 0;
    // For every chest with a default content, makes its current-game content from it unless a
    // loaded game changed it (the inventory is created with 10 slots if missing).
    static void reset_FinallyCopyAllDefaultInvToCurrent();

    DBTreasure() = default;
    virtual ~DBTreasure();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cTreasureData* cr();
    // The row at an index, or none for a negative or too large index.
    static cTreasureData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
