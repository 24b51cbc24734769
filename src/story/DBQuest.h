#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cQuestData.h"

// The quest table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBQuest {
public:
    inline static DBQuest* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cQuestData>> mData;
    inline static int mTotal = 0;

    DBQuest() = default;
    virtual ~DBQuest();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cQuestData* cr();
    // The row at an index, or none for a negative or too large index.
    static cQuestData* getSafe(int indexIn);
    // The row's name, or "Null Quest" for an index without a row (lock and reward texts show it as is).
    static std::string getNameSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
