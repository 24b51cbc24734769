#pragma once

#include <memory>
#include <vector>

#include "combat/cStatusData.h"

// The status table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBStatus {
public:
    inline static DBStatus* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cStatusData>> mData;
    inline static int mTotal = 0;

    DBStatus() = default;
    virtual ~DBStatus();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cStatusData* cr();
    // The row at an index, or none for a negative or too large index.
    static cStatusData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
