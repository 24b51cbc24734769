#pragma once

// One fishing area row.
class cFishingAreaData {
public:
    int mIndexInDatabase = -1;
};
