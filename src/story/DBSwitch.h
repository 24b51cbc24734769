#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cSwitchData.h"

// The switch table; level-temporary switches are kept in their own list.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class cAction;
class cFlag;
class cLock;
class cPOIData;

class DBSwitch {
public:
    inline static DBSwitch* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cSwitchData>> mData;
    inline static int mTotal = 0;
    inline static std::vector<std::unique_ptr<cSwitchData>> mData_LevelTemporary;
    // Rows the table may hold, fixed by the first setArraySize; 0 until then (fixtures grow freely).
    inline static int mCapacity = 0;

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

    // Room for the rows and the level-temporary rows, once; a second call changes nothing.
    static void setArraySize(int sizeIn, int levelTemporarySizeIn);
    // A row at the next index; an index label that differs is logged and the row keeps the real index.
    // Past the capacity nothing is made: one log line and none.
    static cSwitchData* cr(int indexIn, bool isPermanentIn, std::shared_ptr<cAction> action_OnActivateIn,
                           std::shared_ptr<cAction> action_OnDeactivateIn, const std::string& nameIn, cLock* lockIn,
                           const cFlag* flagIn, cPOIData* belongToPOIData);
    // A new empty row at the next index (fixtures); none past the capacity.
    static cSwitchData* cr();
    // The caller passes a valid index (asserted); numbers from data go through getSafe.
    static cSwitchData* get(int indexIn);
    // The row at an index, or none for a negative or too large index.
    static cSwitchData* getSafe(int indexIn);
    static bool hasBeenActivated(int indexIn);
    // The row's activation; false for a number outside the table (these come from map files).
    static bool hasBeenActivatedSafe(int indexIn);
    // Active and permanent; false outside the table.
    static bool hasBeenActivated_ANDISPERMANENT(int indexIn);
    // Inactive with a lock, whatever the lock's own state; false outside the table.
    static bool hasLockThatNeedsAttention_Safe(int indexIn);
    // Registers each row that belongs to a place with that place's completion tracker.
    static void completeLoadDatabase();
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
