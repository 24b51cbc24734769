#pragma once

#include <vector>

class cTerrainData;

// A weighted list of terrain rows: a tile painted from it takes one row uniformly, so a repeated row weighs more.
class cRogueTerrainGroup {
public:
    std::vector<cTerrainData*> mTerrain;
    // Never filled or read: the weights are the repeats.
    std::vector<float> mProbabilities;

    cRogueTerrainGroup() = default;
    cRogueTerrainGroup(std::initializer_list<cTerrainData*> rowsIn) : mTerrain(rowsIn) {}
    // The only row without a draw, else one drawn uniformly; none for an empty group.
    cTerrainData* resolveTerrainData() const;
};
