#pragma once

// The roguelike floor's fog of war in blocks of 11 by 11 tiles.
class cRogueFogOfWar {
public:
    static constexpr int BLOCK_TILES = 11;
    cRogueFogOfWar() = delete;
    inline static bool mIsOnHubFloor = true;
    // LATER(rogue): fog texture
    // Redraws the blocks that changed; the fog texture comes with the roguelike mode.
    static void notifyRedraw() {}
    static void notifyVisible(int, int) {}
    static void reset() {}
};
