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
    // The capacity set by setArraySize; getSafe answers none at or beyond it.
    inline static int mArraySize = 0;
    // The area of waters outside every listed area.
    inline static cFishingAreaData* mDefault_Data = nullptr;

    DBFishingArea() = default;
    virtual ~DBFishingArea();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Sets the capacity once; a second call keeps the first.
    static void setArraySize(int sizeIn);
    // A new empty row at the next index (map 0, tile (0, 0), half ranges 1).
    static cFishingAreaData* cr();
    // A filled row at the next index.
    static cFishingAreaData* cr(int mapIndexIn, float centreXIn, float centreYIn, float halfRangeXIn,
                                float halfRangeYIn, cPOIData* nearbyPOIIn, std::vector<cItemData*> fishIn);
    // The row at an index, or none for a negative index or one at or beyond the capacity (or not yet made).
    static cFishingAreaData* getSafe(int indexIn);
    static cFishingAreaData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The area of a bite: the last-made area on the player's map whose rectangle holds both positions,
    // else the default area (none only before the table is built).
    static cFishingAreaData* getFromPosition(const cMapPosition& playerPositionIn, const cMapPosition& lurePositionIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
