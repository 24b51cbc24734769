#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

// One block seen since the floor picture was last repainted.
struct cRogueFogOfWar_FloorChange {
    int mBlockX = 0;
    int mBlockY = 0;
};

// The seen blocks of one floor: 90 x 90 blocks of 11 x 11 tiles (990 tiles a side).
class cRogueFogOfWar_Floor {
public:
    int sizeX = 90;
    int sizeY = 90;
    // First index block x, second block y.
    std::array<std::array<bool, 90>, 90> mVisible{};
    std::vector<cRogueFogOfWar_FloorChange> mFloorChanges = std::vector<cRogueFogOfWar_FloorChange>(3);
    int mFloorChanges_Total = 0;

    void resetForNewGame();
    // The block of the tile becomes seen; a block seen for the first time waits for the next repaint. Tiles outside
    // the 990 x 990 square mark nothing.
    void setVisible(int tileX, int tileY);
    void setVisible_DontAddToChanges(int tileX, int tileY);
    bool getIsVisible(int tileX, int tileY) const;
};

// The fog of war of the roguelike floors: which blocks each floor's players have seen, kept for the whole run and
// saved; the roguelike manager's floor picture shows only seen blocks.
class cRogueFogOfWar {
public:
    static constexpr int BLOCKSIZE = 11;
    static constexpr int BLOCKS = 90;

    cRogueFogOfWar() = delete;
    inline static std::vector<cRogueFogOfWar_Floor> mFloor;
    // One block's pixels, staged for its write.
    inline static std::array<pf::Color32, BLOCKSIZE * BLOCKSIZE> mColorBlock{};
    inline static bool mHasFullyInit = false;

    static void fullyInit();
    static void resetForNewGame();
    // The camera's tile: marks the blocks of the four tiles two steps off it diagonally (not on floor 0).
    static void notifyVisible(int tX, int tY);
    // Paints the blocks seen since the last repaint into the floor picture.
    static void notifyRedraw();
    // The current floor's record; none on the hub or outside the floors.
    static cRogueFogOfWar_Floor* currentFloor();
};
