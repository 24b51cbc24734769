/*
 * Picks a body's sprite from a variation and decides whether a player may see its journal details.
 */
#include "entities/cEntityData.h"

#include "entities/cPlayerData.h"

pf::Sprite* cEntityData::resolveSprite(float variationIn) const {
    if (mSpriteData.empty() || mSpriteVarations <= 0) return nullptr;
    int i = static_cast<int>(static_cast<float>(mSpriteVarations) * variationIn);
    // A variation of exactly 1 would index one past the end.
    if (i >= static_cast<int>(mSpriteData.size())) i = static_cast<int>(mSpriteData.size()) - 1;
    if (i < 0) i = 0;
    return mSpriteData[static_cast<size_t>(i)];
}

bool cEntityData::huntingJournal_CanShowDetails(const cPlayerData* p) const {
    if (mHuntingJournal_NumberKilled > 0 || mHuntingJournal_HasBeenCaptured) return true;
    // Neither killed nor captured, a level 20 body shows its details from player level 11 on: 20 -
    // 10 < 11.
    return p && mLevel - 10 < p->mLevel;
}
