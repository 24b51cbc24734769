#pragma once

#include <memory>
#include <vector>

#include "minigames/fishing/cFishingAreaData.h"

// The fishing area table, loaded in stage 8.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBFishingArea {
public:
    inline static DBFishingArea* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cFishingAreaData>> mData;
    inline static int mTotal = 0;
    // The area of waters outside every listed area; on no map, so the full map never draws it.
    inline static cFishingAreaData* mDefault_Data = nullptr;

    DBFishingArea() = default;
    virtual ~DBFishingArea();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // A new empty row at the next index.
    static cFishingAreaData* cr();
    // The row at an index, or none for a negative or too large index.
    static cFishingAreaData* getSafe(int indexIn);
    static cFishingAreaData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
