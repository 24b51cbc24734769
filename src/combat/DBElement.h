#pragma once

#include <memory>
#include <vector>

#include "combat/cElementData.h"

// The element table, loaded in stage 0 before every other table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBElement {
public:
    inline static DBElement* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cElementData>> mData;
    inline static int mTotal = 0;

    DBElement() = default;
    virtual ~DBElement();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cElementData* cr();
    // The row at an index, or none for a negative or too large index.
    static cElementData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
