#pragma once

#include <string>

class cElementData;

// One card row. Every card has three consecutive rows, one per rarity tier.
class cCardData {
public:
    static constexpr int RARITY_BASE = 0;
    static constexpr int RARITY_FRAMED = 1;
    static constexpr int RARITY_SHINY = 2;

    int mIndexInDatabase = -1;
    int mBaseLevel = 0;
    int mBaseRarity = RARITY_BASE;
    std::string mName;
    // The card's element, or none.
    cElementData* mElement = nullptr;

    // The quoted name, marked and coloured by its rarity tier.
    std::string getName_WithRarity_ColorAndQuotes() const;
};
