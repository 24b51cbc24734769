#pragma once
#include <cstdint>

class cTerrainData;
class cMapObjectPlaceholder;

// One cell of the loaded map's grid. Cells are made once with the grid and rewritten by every map
// load; the variation and the cell's own coordinates last for the whole run.
class cTile {
public:
    // The fields a map load writes come first, so a load touches one cache line per cell and the
    // cell stays 64 bytes.
    // null when the map file named a terrain number with no row
    cTerrainData* mTerrainData = nullptr;
    uint8_t mBakedCollisionType_BaseFromMapLoad = 0;
    uint8_t mBakedCollisionType_Final = 0;
    bool mIsThereAGateHere_OpenOrClosed = false;
    bool mIsMinecartTrack = false;
    bool mIsVisibilityBlock = false;
    bool mIsLOSBlack = false;
    bool mRogue_HasLightHereTemp = false;
    float mVariation = 0.0f;
    int32_t mGridLoc_X = 0;
    int32_t mGridLoc_Y = 0;
    // Cell kind written by the roguelike floor generator; 0 on ordinary maps.
    int32_t mRogueType = 0;
    cMapObjectPlaceholder* mRogueLinkedMapObjectPlaceholder = nullptr;
    int32_t mPathFinding_F = 0;
    int32_t mPathFinding_H = 0;
    int32_t mPathFinding_G = 0;
    cTile* mPathFinding_ParentTile = nullptr;

    // Draws the variation only.
    cTile();
    // Draws the variation and remembers the cell's coordinates.
    cTile(int xIn, int yIn);
    // A cell made again with the variation it was first drawn with (no draw from the generator).
    static cTile fromSaved(int xIn, int yIn, float variationIn) {
        cTile t(NoDraw{});
        t.mVariation = variationIn;
        t.mGridLoc_X = xIn;
        t.mGridLoc_Y = yIn;
        return t;
    }

    void pathFinding_Reset() {
        mPathFinding_F = mPathFinding_H = mPathFinding_G = 0;
        mPathFinding_ParentTile = nullptr;
    }

private:
    struct NoDraw {};
    explicit cTile(NoDraw) {}
};
