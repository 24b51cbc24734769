#pragma once

#include "items/trade/DBTreasure.h"

// The game's treasure table, built in code.
class DBTreasureBH : public DBTreasure {
public:
    DBTreasureBH();
    void loadDatabase() override;
};
