#pragma once

#include <array>
#include <cstdint>
#include <string>

class cElementData;

// One card row. Every card has three consecutive rows, one per rarity tier.
class cCardData {
public:
    static constexpr int RARITY_BASE = 0;
    static constexpr int RARITY_FRAMED = 1;
    static constexpr int RARITY_SHINY = 2;
    // The stat facing left, the one against a card on the same slot, the one facing right.
    static constexpr int CARDSTAT_LEFT = 0;
    static constexpr int CARDSTAT_MIDDLE = 1;
    static constexpr int CARDSTAT_RIGHT = 2;

    int mIndexInDatabase = -1;
    int mBaseLevel = 0;
    int mBaseRarity = RARITY_BASE;
    std::string mName;
    // The card's element, or none.
    cElementData* mElement = nullptr;
    // The picture's name under "graphics_CardArt-assets/": the family's field name.
    std::string mSprite_ArtworkName_ToLoad;
    // Each 0 to 18.
    std::array<int32_t, 3> mStat{0, 0, 0};

    // The quoted name, marked and coloured by its rarity tier.
    std::string getName_WithRarity_ColorAndQuotes() const;
};
