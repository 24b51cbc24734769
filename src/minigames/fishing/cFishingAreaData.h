#pragma once

#include <vector>

#include "world/cMapPosition.h"

class cItemData;
class cPOIData;

// One fishing area row: a rectangle of tiles on one map and the fish kinds that bite there.
class cFishingAreaData {
public:
    int mIndexInArray = -1;
    // A fish has been caught here in the current game (the fishing-area list of the journals).
    bool mHasCaughtFishHere = false;
    cPOIData* mNearbyPOIData = nullptr;
    std::vector<cItemData*> mFishItemDataArray;
    // Its centre in whole tiles; map 0 is the overworld.
    cMapPosition mMapPosition;
    float mTileRangeHalfX = 1.0f;
    float mTileRangeHalfY = 1.0f;

    // Both axes within the half ranges of the centre, borders included; the map index is not looked at.
    bool containsPosition(const cMapPosition& p) const;
    // Picks a fish for a player whose maximum rarity is playerMaxRarityIn: a kind can win only when the
    // player's rarity is strictly above its own, and the least rare kind comes when every chance fails.
    // False, with none, only for an empty list.
    bool resolveRandomFish(float playerMaxRarityIn, cItemData*& fishOut) const;
    // How many of the area's fish kinds were caught at least once in this game.
    int getNumberOfTypeOfFishCaughtHere() const;
    void resetForNewGame() { mHasCaughtFishHere = false; }
};
