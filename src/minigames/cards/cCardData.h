#pragma once

#include <array>
#include <cstdint>
#include <string>

class cElementData;
namespace pf {
struct Sprite;
}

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
    // The picture, once asked for and found; the resource cache owns it.
    pf::Sprite* mSprite_Artwork = nullptr;
    // A load was tried, found or not: a missing picture is looked for (and logged) once.
    bool mSprite_Artwork_HasAttemptedLoad = false;
    // The picture's name under "graphics_CardArt-assets/": the family's field name.
    std::string mSprite_ArtworkName_ToLoad;
    // Each 0 to 18.
    std::array<int32_t, 3> mStat{0, 0, 0};

    // The picture, loaded on the first request; none when it could not be loaded.
    pf::Sprite* getSprite_Artwork();
    // Lets go of a held picture so the next request loads it again; nothing after a failed load.
    void destroySprite();
    const std::string& getName() const { return mName; }
    // The quoted name, marked and coloured by its rarity tier.
    std::string getName_WithRarity_ColorAndQuotes() const;
    // The rarity word alone, coloured as in the quoted name.
    std::string getName_RarityOnly() const;
    // The family's normal row; none when the table does not hold it.
    cCardData* getBaseCard_Rarity0() const;
};
