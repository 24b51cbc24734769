#pragma once

#include <cstdint>
#include <vector>

#include "minigames/cards/cCardInventory.h"

class cCardData;
class cPlayerData;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// A player's card collection, empty for a new game: the copies owned of each card row and the match record.
class cCardInventory_Player : public cCardInventory {
public:
    cPlayerData* mOwner = nullptr;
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
    }

    // ---- Save record (the player's save block) ----
    // The deck presets a save holds from this version on.
    static constexpr int32_t SAVE_PRESETS_FIRSTVERSION = 15;
    // int32 games played, won, lost, drawn, int32 cards owned, int32 card count and int32 quantity per card,
    // int32 preset count and per preset bool has data (+ int32 card count and int32 card row per card).
    // LATER(minigames/cards): deck presets; none are kept yet, so the count is 0.
    virtual void toSaveString(pf::BinaryWriter& writer) const;
    // False on a read failure or a count the bytes left cannot hold; presets are read and dropped.
    virtual bool parseFromSaveString_(pf::BinaryReader& reader, int32_t vNum);
};
