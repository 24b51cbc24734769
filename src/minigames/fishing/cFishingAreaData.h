#pragma once

#include <vector>

#include "world/cMapPosition.h"

class cItemData;
class cPOIData;

// One fishing area row: where it lies and which fish kinds bite there.
class cFishingAreaData {
public:
    int mIndexInDatabase = -1;
    // A fish has been caught here in the current game (the fishing-area list of the journals).
    bool mHasCaughtFishHere = false;
    cPOIData* mNearbyPOIData = nullptr;
    std::vector<cItemData*> mFishItemDataArray;
    // Its centre; map 0 is the overworld.
    cMapPosition mMapPosition;
    float mTileRangeHalfX = 0.0f;
    float mTileRangeHalfY = 0.0f;

    // How many of the area's fish kinds were caught at least once in this game.
    int getNumberOfTypeOfFishCaughtHere() const;
};
