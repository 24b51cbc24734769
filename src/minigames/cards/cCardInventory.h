#pragma once

#include <cstdint>
#include <vector>

class cCardData;

// A collection of cards: the copies owned of each card row.
class cCardInventory {
public:
    std::vector<cCardData*> mCards;
    // Copies owned, one entry per card row (grown as rows are added).
    std::vector<int32_t> mCardQuantities;
    virtual ~cCardInventory() = default;
    virtual void resetForNewGame() {
        mCards.clear();
        mCardQuantities.clear();
    }
    // One more copy; false without a card row.
    bool modify_AddCard(cCardData* cardIn);
    // One copy fewer; false when none is owned.
    bool modify_RemoveCard(cCardData* cardIn);
    int32_t getQuantity(const cCardData* cardIn) const;
    // The owned copies summed row by row, stopping as soon as the sum reaches the limit (so it can pass it
    // when one row holds several copies).
    int32_t getTotalCards_UpTo(int32_t limitIn) const;
};

// The generic cards of one level tier, for the starter cards.
class cCardInventory_GenericLevelGroup {
public:
    std::vector<cCardData*> mContainer_Card;
};
