#pragma once

#include <memory>
#include <vector>

#include "story/cLock.h"

// The lock table: the locks that map files name by index. A placed object shares the table's lock,
// so every object naming one index opens together, and only these locks' states are saved.
class DBLock {
public:
    inline static DBLock* mInstance = nullptr;
    // The slots, sized once by setArraySize; slots at or beyond mTotal stay empty.
    inline static std::vector<std::unique_ptr<cLock>> mData;
    inline static int mTotal = 0;

    DBLock() = default;
    virtual ~DBLock();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Every table lock locked again.
    virtual void resetToEmpty_ForNewGame();

    // Makes the slots once; a second call changes nothing.
    static void setArraySize(int sizeIn);
    // Takes lockIn's values into the slot at mTotal, numbered by that slot; countIn is unused.
    static cLock* cr(int countIn, const cLock* lockIn);
    // A new locked lock at the next slot (fixtures).
    static cLock* cr();
    // The caller passes an index inside the capacity.
    static cLock* get(int indexIn);
    // None below 0, at or beyond the capacity, or for an empty slot.
    static cLock* getSafe(int indexIn);
    // Drops every slot (a new run of the loading stages, tests).
    static void resetAllForTest();
};
