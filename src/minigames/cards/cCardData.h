#pragma once

// One card row.
class cCardData {
public:
    static constexpr int RARITY_BASE = 0;
    static constexpr int RARITY_FRAMED = 1;
    static constexpr int RARITY_SHINY = 2;

    int mIndexInDatabase = -1;
    int mBaseLevel = 0;
    // 0 base, 1 framed, 2 shiny.
    int mBaseRarity = RARITY_BASE;
};
