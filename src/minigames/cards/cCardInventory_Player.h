#pragma once

#include <cstdint>
#include <vector>

#include "minigames/cards/cCardInventory.h"

class cCardData;
class cPlayerData;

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
};
