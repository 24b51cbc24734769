/*
 * Each resolve picks one entry: null from an empty group, the sole entry without a random draw,
 * otherwise a drawn index that must stay below the count.
 */
#include "core/cUtil.h"
#include "rogue/cRogueEntityGroup.h"
#include "rogue/cRogueMapObjectGroup.h"
#include "rogue/cRogueTerrainGroup.h"

cTerrainData* cRogueTerrainGroup::resolveTerrainData() const {
    if (mTerrain.empty()) return nullptr;
    if (mTerrain.size() == 1) return mTerrain[0];
    return mTerrain[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(mTerrain.size())))];
}

cMapObjectData* cRogueMapObjectGroup::resolve() const {
    if (mMapObjectData.empty()) return nullptr;
    if (mMapObjectData.size() == 1) return mMapObjectData[0];
    return mMapObjectData[static_cast<size_t>(cUtil::randomInt(0, static_cast<int>(mMapObjectData.size())))];
}

// Counts by mTotal, not the vector's size, because the slots past it may be null or left from
// before a reset.
cEntityData* cRogueEntityGroup::resolve() const {
    if (mTotal <= 0) return nullptr;
    if (mTotal < 2) return mEntityData[0];
    return mEntityData[static_cast<size_t>(cUtil::randomInt(0, mTotal))];
}
