#pragma once

#include "items/trade/DBShop.h"

// The game's shop table, built in code.
class DBShopBH : public DBShop {
public:
    DBShopBH();
    void loadDatabase() override;
};
