#pragma once

#include <memory>
#include <vector>

#include "items/trade/cShopData.h"

// The shop table. The game layer sizes it (setArraySize), then builds every row in code with cr and
// adds the kinds; a row's id is its index, which map objects hold in their flag.
class DBShop {
public:
    inline static DBShop* mInstance = nullptr;
    // Its length is the capacity; rows never created are none.
    inline static std::vector<std::unique_ptr<cShopData>> mData;
    inline static int mTotal = 0;

    DBShop() = default;
    virtual ~DBShop();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // Allocates the rows once; later calls do nothing.
    static void setArraySize(int sizeIn);
    // A new row with that stock capacity at the next index, also handed back through currShop.
    static cShopData* cr(cShopData*& currShop, int arraySizeIn);
    // The row at an index, unchecked.
    static cShopData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row, or none for a negative index, one at or past the capacity, or a row never created.
    static cShopData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
