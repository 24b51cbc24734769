#pragma once

#include "minigames/fishing/DBFishingArea.h"

// The game's fishing area table, built in code.
class DBFishingAreaBH : public DBFishingArea {
public:
    DBFishingAreaBH();
    void loadDatabase() override;
};
