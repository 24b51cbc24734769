#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardInventory.h"

// The card table, loaded in stage 2.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBCard {
public:
    static constexpr int RARITY_NORMAL = 0;

    inline static DBCard* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cCardData>> mData;
    inline static int mTotal = 0;
    // Rows the table was sized for; getSafe answers none at and beyond mTotal.
    inline static int mCapacity = 0;
    // The generic cards by level tier 0 to 8, shiny cards left out.
    inline static std::vector<cCardInventory_GenericLevelGroup> mCardInventory_GenericLevelGroups_NoShinies;

    DBCard() = default;
    virtual ~DBCard();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Sizes the table once; a second call does nothing.
    static void setArraySize(int sizeIn);
    // Registers a row at the next id with these values and stores it in refOut.
    static cCardData* cr(cCardData*& refOut, const std::string& nameIn, const std::string& artworkNameIn,
                         cElementData* elementIn, int baseLevelIn, int rarityIn, const std::array<int32_t, 3>& statIn);
    // The row at an id; the caller passes an id the table holds.
    static cCardData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an index, or none for a negative index or one no row has.
    static cCardData* getSafe(int indexIn);
    // The number of families: three rows each.
    static int getTotalUniqueCards() { return mTotal / 3; }
    // Lets every row's picture go.
    static void unloadAllCardArtworkSprites();
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
