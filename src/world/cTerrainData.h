#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/cColor.h"

namespace pf {
struct Sprite;
}

// One row of the terrain table; the row index is the terrain number map files store, one byte a cell.
class cTerrainData {
public:
    int32_t mIndexInContainer = 0;
    std::string mName;
    std::string mSpriteName;
    int32_t mBaseType = 0;
    int32_t mSubType = 0;
    int32_t mAnimationType = 0;
    uint8_t mCollisionTypeBYTE = 0;
    bool mDoesVisiblyBlock = false;
    std::string mSortingLayerName;
    int32_t mSortingLayerCalculated = 0;
    // Empty means the row has no sprite array.
    std::vector<const pf::Sprite*> mSpriteData;
    int32_t mSpriteVarations = 1;
    cColor mRenderColor{1, 1, 1, 1};
    // Footstep sound group, by its name in the game's sound table.
    std::string mSFX_FootstepAudioClip;

    // The variation for a value in [0, 1] (a cell's variation, or the water animation phase).
    const pf::Sprite* resolveSprite(float v) const;
};
