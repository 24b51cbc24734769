#pragma once

#include "world/DBBackground.h"

// This game's background table.
class DBBackgroundBH : public DBBackground {
public:
    DBBackgroundBH();
    void loadDatabase() override;
};
