#pragma once

#include <array>
#include <cstdint>
#include <string>

class cItemData;
class cTreasureData;
class cEntityData;
class cShopData;
class cRecipeData;
class cFishingAreaData;

// Where the guide found one item kind: chests, dropping bodies and shops (the first eight of each kept, every
// one counted), a recipe, a fishing area and further sources as text.
class cGuideMaker_ItemEntry {
public:
    static constexpr int LIST_LENGTH = 8;

    cItemData* mItemData = nullptr;
    int32_t mFoundInTreasureChests_Total = 0;
    std::array<cTreasureData*, LIST_LENGTH> mFoundInTreasureChests{};
    int32_t mFoundFromEntityDrop_Total = 0;
    std::array<cEntityData*, LIST_LENGTH> mFoundFromEntityDrop{};
    int32_t mFoundFromShop_Total = 0;
    std::array<cShopData*, LIST_LENGTH> mFoundFromShop{};
    // Only whether one exists is shown, so a later one replaces an earlier one.
    cRecipeData* mFoundFromRecipe = nullptr;
    cFishingAreaData* mFoundFromFishingArea = nullptr;
    std::string mFoundFromManualString;
    // Item kinds in the item-collecting journal, counted afresh by every collection pass.
    inline static int32_t mTotalItemsInJournal = 0;

    explicit cGuideMaker_ItemEntry(cItemData* iTemp) : mItemData(iTemp) {}
    void reset();
    void addFoundInTreasureChest(cTreasureData* t) {
        addToList(mFoundInTreasureChests, mFoundInTreasureChests_Total, t);
    }
    void addFoundFromEntityDrop(cEntityData* e) { addToList(mFoundFromEntityDrop, mFoundFromEntityDrop_Total, e); }
    void addFoundFromShop(cShopData* s) { addToList(mFoundFromShop, mFoundFromShop_Total, s); }
    void addFoundFromRecipe(cRecipeData* r) { mFoundFromRecipe = r; }
    void addFoundFromFishingArea(cFishingAreaData* f) { mFoundFromFishingArea = f; }
    void addFoundFrom_ManualString(const std::string& s);

private:
    template <class T> static void addToList(std::array<T*, LIST_LENGTH>& list, int32_t& total, T* source) {
        if (total < LIST_LENGTH) list[static_cast<size_t>(total)] = source;
        ++total;
    }
};
