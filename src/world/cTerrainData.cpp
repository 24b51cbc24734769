/*
 * Picks one of a terrain row's sprites for a value from 0 to 1.
 */
#include "world/cTerrainData.h"

const pf::Sprite* cTerrainData::resolveSprite(float v) const {
    if (mSpriteData.empty() || mSpriteVarations <= 0) return nullptr;
    const int count = static_cast<int>(mSpriteData.size()) < mSpriteVarations ? static_cast<int>(mSpriteData.size())
                                                                              : mSpriteVarations;
    // With 4 variations and 4 sprites, 0.6 gives index 2; 1.0 gives 4, which is clamped to 3.
    int i = static_cast<int>(static_cast<float>(mSpriteVarations) * v);
    if (i < 0) i = 0;
    if (i > count - 1) i = count - 1;
    return mSpriteData[static_cast<size_t>(i)];
}
