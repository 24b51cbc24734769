#pragma once

#include <memory>
#include <vector>

#include "story/cCutsceneData.h"

class cEntity;

// The cutscene and story event table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBCutscene {
public:
    inline static DBCutscene* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cCutsceneData>> mData;
    inline static int mTotal = 0;

    DBCutscene() = default;
    virtual ~DBCutscene();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cCutsceneData* cr();
    // The row at an index, or none for a negative or too large index.
    static cCutsceneData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
