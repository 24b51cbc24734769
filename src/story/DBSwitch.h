#pragma once

#include <memory>
#include <vector>

#include "story/cSwitchData.h"

// The switch table; level-temporary switches are kept in their own list.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBSwitch {
public:
    inline static DBSwitch* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cSwitchData>> mData;
    inline static int mTotal = 0;
    inline static std::vector<std::unique_ptr<cSwitchData>> mData_LevelTemporary;

    // A new level-temporary switch at the next index of its own list.
    static cSwitchData* cr_LevelTemporary();
    // As getSafe, and none for switch 0.
    static cSwitchData* getSafe_MustNotBe0(int indexIn);
    static cSwitchData* getSafe_LevelTemporary(int indexIn);
    static void resetLevelTemporarySwitches();

    DBSwitch() = default;
    virtual ~DBSwitch();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cSwitchData* cr();
    // The row at an index, or none for a negative or too large index.
    static cSwitchData* getSafe(int indexIn);
    // The row's activation; false for a number outside the table (these come from map files).
    static bool hasBeenActivatedSafe(int indexIn);
    // Active and permanent; false outside the table.
    static bool hasBeenActivated_ANDISPERMANENT(int indexIn);
    // Inactive with a lock, whatever the lock's own state; false outside the table.
    static bool hasLockThatNeedsAttention_Safe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
