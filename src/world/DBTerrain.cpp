/*
 * Builds the table of terrain types, either from a sprite name or as a tinted copy of an earlier
 * row. Both cr overloads go through store, which appends and numbers the row, and both raise
 * mTotal afterwards. Sprites come from the instance's bank when it is set and enabled, otherwise
 * from findSprites. The bank is read through a running cursor, so rows, copies included, must be
 * registered in the order the bank was laid out.
 */
#include "world/DBTerrain.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "platform/Atlas.h"
#include "platform/Log.h"

void DBTerrain::setArraySize(int n) {
    if (mArraySize > 0) return;
    mArraySize = n > 0 ? n : 0;
    mData.reserve(static_cast<size_t>(mArraySize));
}

cTerrainData* DBTerrain::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

uint8_t DBTerrain::collisionFromBaseType(int32_t baseTypeIn) {
    if (baseTypeIn == BASETYPE_WALL) return COLLISION_WALL;
    if (baseTypeIn == BASETYPE_WATER) return COLLISION_WATER;
    return COLLISION_NORMAL_GROUND; // water transitions and pits are walkable ground
}

// Numbers the row with mTotal but leaves raising it to the caller; a second store before that
// would repeat the number.
static cTerrainData* store(cTerrainData*& refIn, std::unique_ptr<cTerrainData> row) {
    DBTerrain::mData.push_back(std::move(row));
    cTerrainData* raw = DBTerrain::mData.back().get();
    raw->mIndexInContainer = DBTerrain::mTotal;
    refIn = raw;
    return raw;
}

void DBTerrain::findSprites(cTerrainData& row) {
    mSpriteVariations = 0;
    // A lookup set in mSpriteLookup takes precedence over the terrain atlas.
    std::function<const pf::Sprite*(const std::string&)> lookup = mSpriteLookup;
    if (!lookup && cGameSettings::mSpriteAtlas_GameTerrain)
        lookup = [](const std::string& n) -> const pf::Sprite* {
            return cGameSettings::mSpriteAtlas_GameTerrain->find(n);
        };
    // With no name or nothing to search, the row ends up with zero variations and no lookup is
    // made.
    if (row.mSpriteName.empty() || !lookup) {
        row.mSpriteData.clear();
        row.mSpriteVarations = 0;
        return;
    }
    for (int n = 0; n < SPRITES_FOR_LOADING_CAPACITY; ++n) {
        // Pads the number to three digits: 7 gives "_007", 42 gives "_042" and 100 gives "_100".
        const std::string name = row.mSpriteName + (n < 10 ? "_00" : n < 100 ? "_0" : "_") + std::to_string(n);
        const pf::Sprite* s = lookup(name);
        mSpritesForLoading[static_cast<size_t>(n)] = s;
        // Variations must be numbered without gaps from 000, since the first missing one ends the
        // search.
        if (!s) break;
        // The last scratch slot is kept for the lookup that ends the search: an atlas with more
        // variations is cut here instead of writing past the scratch array.
        if (n == SPRITES_FOR_LOADING_CAPACITY - 1) {
            pf::logWarning("DBTerrain: sprite '{}' has more than {} variations; the rest are ignored", row.mSpriteName,
                           SPRITES_FOR_LOADING_CAPACITY - 1);
            break;
        }
        ++mSpriteVariations;
    }
    row.mSpriteVarations = mSpriteVariations;
    // Only the counted slots are copied; those after them may hold the null that ended the search
    // or leftovers from an earlier row.
    row.mSpriteData.assign(mSpritesForLoading.begin(), mSpritesForLoading.begin() + mSpriteVariations);
}

cTerrainData* DBTerrain::cr(cTerrainData*& refIn, std::string_view spriteNameIn, int32_t baseTypeIn, int32_t subTypeIn,
                            std::string_view footstepIn) {
    cTerrainData* d = store(refIn, std::make_unique<cTerrainData>());
    d->mSpriteName = std::string(spriteNameIn);
    d->mBaseType = baseTypeIn;
    d->mDoesVisiblyBlock = baseTypeIn == BASETYPE_WALL;
    d->mSubType = subTypeIn;
    d->mSFX_FootstepAudioClip = std::string(footstepIn);
    if (mInstance && mInstance->mSpriteBank && mInstance->mSpriteBank_Enabled) {
        const cSpriteBank& bank = *mInstance->mSpriteBank;
        const size_t at = static_cast<size_t>(mSpriteBank_CurrentIndex);
        const int n = at < bank.mNumVariationsHere.size() ? bank.mNumVariationsHere[at] : 0;
        if (n < 1) {
            d->mSpriteData.clear();
            d->mSpriteVarations = 0;
            // A row without sprites still takes up one slot in the bank, so the cursor moves on by
            // one.
            ++mSpriteBank_CurrentIndex;
        } else {
            // The end is held to the number of sprites: from 6 with a count of 3 and 8 sprites,
            // the row gets 6 and 7.
            const size_t end = std::min(bank.mSprites.size(), at + static_cast<size_t>(n));
            d->mSpriteData.assign(bank.mSprites.begin() + static_cast<std::ptrdiff_t>(std::min(at, end)),
                                  bank.mSprites.begin() + static_cast<std::ptrdiff_t>(end));
            d->mSpriteVarations = n;
            mSpriteBank_CurrentIndex += n;
        }
    } else {
        findSprites(*d);
    }
    d->mCollisionTypeBYTE = collisionFromBaseType(baseTypeIn);
    ++mTotal;
    // Set by this overload only; a tinted copy leaves it on the last row built from a sprite name.
    mPreviouslySetTerrainData = d;
    return d;
}

cTerrainData* DBTerrain::cr(cTerrainData*& refIn, const cTerrainData* sourceIn, const cColor& tintIn) {
    cTerrainData* d = store(refIn, std::make_unique<cTerrainData>());
    // A null source still yields a numbered row with default fields, so the numbers of later rows
    // do not shift.
    if (sourceIn) {
        d->mBaseType = sourceIn->mBaseType;
        d->mSubType = sourceIn->mSubType;
        // The sprite pointers are taken from the source as it stands now, so it has to be
        // registered before its copies.
        d->mSpriteData = sourceIn->mSpriteData;
        d->mSpriteName = sourceIn->mSpriteName;
        d->mSpriteVarations = sourceIn->mSpriteVarations;
        d->mCollisionTypeBYTE = sourceIn->mCollisionTypeBYTE;
        d->mSFX_FootstepAudioClip = sourceIn->mSFX_FootstepAudioClip;
    }
    // Worked out from the base type just copied, by the same rule as in the other overload.
    d->mDoesVisiblyBlock = d->mBaseType == BASETYPE_WALL;
    d->mRenderColor = tintIn;
    // The bank keeps a block for copies too, so reading stays in step with the rows.
    if (mInstance && mInstance->mSpriteBank && mInstance->mSpriteBank_Enabled)
        mSpriteBank_CurrentIndex += sourceIn && sourceIn->mSpriteVarations > 1 ? sourceIn->mSpriteVarations : 1;
    ++mTotal;
    return d;
}

void DBTerrain::resetAllForTest() {
    mData.clear();
    mArraySize = 0;
    mTotal = 0;
    mPreviouslySetTerrainData = nullptr;
    mSpriteVariations = 0;
    // The cursor goes back to the start together with the rows, so the next registration reads the
    // bank from its first block.
    mSpriteBank_CurrentIndex = 0;
}
