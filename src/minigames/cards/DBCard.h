#pragma once

#include <memory>
#include <vector>

#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory.h"

// The card table, loaded in stage 2.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBCard {
public:
    inline static DBCard* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cCardData>> mData;
    inline static int mTotal = 0;
    // The generic cards by level tier, shiny cards left out. LATER(minigames/cards): filled by the card rows.
    inline static std::vector<cCardInventory_GenericLevelGroup> mCardInventory_GenericLevelGroups_NoShinies;

    DBCard() = default;
    virtual ~DBCard();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cCardData* cr();
    // The row at an index, or none for a negative or too large index.
    static cCardData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
