#pragma once

#include "items/trade/DBShop.h"

// The game's shop table, built in code.
class DBShopBH : public DBShop {
public:
    // The stand-in shops: a general store, one that sells only what the player has found, and one
    // open only while the camel quest stands at its first stage.
    inline static cShopData* rShop_General = nullptr;
    inline static cShopData* rShop_FoundFirst = nullptr;
    inline static cShopData* rShop_QuestLocked = nullptr;
    static constexpr int TOTAL_SHOPS = 3;
    static constexpr int SHOP_GENERAL = 0;
    static constexpr int SHOP_FOUNDFIRST = 1;
    static constexpr int SHOP_QUESTLOCKED = 2;

    DBShopBH();
    void loadDatabase() override;
};
