#pragma once

#include <vector>

class cCardData;

// A collection of cards.
class cCardInventory {
public:
    std::vector<cCardData*> mCards;
    virtual ~cCardInventory() = default;
    virtual void resetForNewGame() { mCards.clear(); }
};
