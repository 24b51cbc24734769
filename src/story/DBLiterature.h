#pragma once

#include <memory>
#include <vector>

#include "story/cLiteratureData.h"

// The table of signs and books.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBLiterature {
public:
    inline static DBLiterature* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cLiteratureData>> mData;
    inline static int mTotal = 0;

    DBLiterature() = default;
    virtual ~DBLiterature();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cLiteratureData* cr();
    // The row at an index, or none for a negative or too large index.
    static cLiteratureData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
