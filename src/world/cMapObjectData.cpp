/*
 * Gives a type record sounds of its own, its quoted display name and a sprite chosen by fraction,
 * and tests its base type for discovery info.
 */
#include "world/cMapObjectData.h"

#include "ambience/cAudioCollection_MapObject.h"
#include "core/cTextCol.h"
#include "world/DBMapObject.h"

void cMapObjectData::setAudio(cAudioClipGroup* useIn, cAudioClipGroup* breakIn) {
    // Appended, never replaced: a collection set earlier stays alive for whoever still holds its
    // pointer.
    mOwnedAudio.push_back(std::make_unique<cAudioCollection_MapObject>(useIn, breakIn, nullptr));
    mAudioCollection = mOwnedAudio.back().get();
}

std::string cMapObjectData::getName() const {
    return "'" + cTextCol::mapObjectName(mName) + "'";
}

pf::Sprite* cMapObjectData::resolveSprite(float variationIn) const {
    if (mSpriteData.empty()) return nullptr;
    const int n = static_cast<int>(mSpriteData.size());
    int i = static_cast<int>(static_cast<float>(n) * variationIn);
    // With 4 sprites, 0.99 gives 3, but 1.0 gives 4, one past the end.
    if (i >= n) i = n - 1;
    if (i < 0) i = 0;
    return mSpriteData[static_cast<size_t>(i)];
}

bool cMapObjectData::potentiallyHasPOIDiscoveryInfo() const {
    // Only the type is tested; the placed object's flag may still name no place.
    return mBaseType == DBMapObject::BASETYPE_LADDER_D || mBaseType == DBMapObject::BASETYPE_POIDISCOVER_INVISIBLE;
}
