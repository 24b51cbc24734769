#pragma once

#include <cstdint>
#include <vector>

#include "tools/guide/cGuideMaker_EntityEntry.h"

class cPOIData;
class cEntityData;

// The creatures the guide counted for one place: one entry per body row, the level range and the level sum.
class cGuideMaker_RegionEntry {
public:
    cPOIData* mRegion = nullptr;
    // One entry per body row, at the body type's row index.
    std::vector<cGuideMaker_EntityEntry> mEntityDataArray;
    // -1 while nothing is counted.
    int32_t mEntity_LevelLowest = -1;
    int32_t mEntity_LevelHighest = -1;
    int32_t mEntity_Total = 0;
    // The sum of the counted levels; the pages divide it by the total to show the average.
    float mEntity_LevelAverage = 0.0f;

    explicit cGuideMaker_RegionEntry(cPOIData* regionIn);
    void reset();
    // One creature of this body type stands in the place: its entry, the level range, the level sum and the total.
    void addCreature(cEntityData* e);
};
