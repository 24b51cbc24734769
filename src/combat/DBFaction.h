#pragma once

#include <memory>
#include <vector>

#include "combat/cFactionData.h"

// The faction table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBFaction {
public:
    inline static DBFaction* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cFactionData>> mData;
    inline static int mTotal = 0;
    // The players' faction.
    inline static cFactionData* mFactionData_Player = nullptr;

    DBFaction() = default;
    virtual ~DBFaction();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cFactionData* cr();
    // The row at an index, or none for a negative or too large index.
    static cFactionData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
