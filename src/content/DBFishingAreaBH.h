#pragma once

#include <vector>

#include "minigames/fishing/DBFishingArea.h"

// The game's twenty fishing areas, built in code.
class DBFishingAreaBH : public DBFishingArea {
public:
    DBFishingAreaBH();
    // An area from its top-left tile and size; the centre is truncated to whole tiles. The first argument
    // is kept for the row shape and not read.
    static cFishingAreaData* crF(int unusedIn, int mapIndexIn, int leftIn, int topIn, int widthIn, int heightIn,
                                 cPOIData* nearbyPOIIn, std::vector<cItemData*> fishIn);
    void loadDatabase() override;
};
