#pragma once

// One fishing area row.
class cFishingAreaData {
public:
    int mIndexInDatabase = -1;
    // A fish has been caught here in the current game (the fishing-area list of the journals).
    bool mHasCaughtFishHere = false;
};
