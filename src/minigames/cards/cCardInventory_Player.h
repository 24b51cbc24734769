#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "minigames/cards/cCardInventory.h"

class cCardData;
class cPlayerData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// A deck a player keeps to pick again: up to nine cards in deck order.
class cDeckPlayerPreset {
public:
    bool mHasData = false;
    int32_t mCardsInDeck = 0;
    // Nine entries once used; an entry past mCardsInDeck means nothing.
    std::vector<cCardData*> mCardData;
    // No data; the entries stay as they were.
    void resetForNewGame() {
        mHasData = false;
        mCardsInDeck = 0;
    }
};

// A player's card collection, empty for a new game: the copies owned of each card row, the match record and
// the deck presets.
class cCardInventory_Player : public cCardInventory {
public:
    static constexpr int PRESET_COUNT = 3;

    cPlayerData* mOwner = nullptr;
    std::array<cDeckPlayerPreset, PRESET_COUNT> mDeckPreset;
    int32_t mStat_NumberOfGamesPlayed = 0;
    int32_t mStat_TotalGamesWon = 0;
    int32_t mStat_TotalGamesLost = 0;
    int32_t mStat_TotalGamesDrawn = 0;

    explicit cCardInventory_Player(cPlayerData* ownerIn) : mOwner(ownerIn) {}

    // Copies owned of that card; none for a card outside the collection.
    virtual int getQuantityOwned(const cCardData* c) const { return getQuantity(c); }
    void resetForNewGame() override {
        cCardInventory::resetForNewGame();
        mStat_NumberOfGamesPlayed = mStat_TotalGamesWon = mStat_TotalGamesLost = mStat_TotalGamesDrawn = 0;
        for (cDeckPlayerPreset& p : mDeckPreset)
            p.resetForNewGame();
    }

    // ---- Save record (the player's save block) ----
    // The deck presets a save holds from this version on.
    static constexpr int32_t SAVE_PRESETS_FIRSTVERSION = 15;
    // int32 games played, won, lost, drawn, int32 cards owned, int32 card count and int32 quantity per card,
    // int32 preset count and per preset bool has data (+ int32 card count and int32 card row per card).
    virtual void toSaveString(pf::BinaryWriter& writer) const;
    // False on a read failure or a count the bytes left cannot hold, and then nothing is changed. Presets are
    // read from SAVE_PRESETS_FIRSTVERSION on: a fourth or later preset lands in preset 0, cards past the ninth
    // are dropped, and so is a card row this table does not have.
    virtual bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);
};
