/*
 * Builds the table of map object types: cr appends a row, ties it to a shared template entry and
 * fills its sprites from the instance's sprite bank or from an atlas scan. Rows are numbered from
 * mTotal and the bank is read through one running cursor, so the order of cr calls decides both a
 * type's number and its bank sprites. The scan leaves its result in a static scratch array, which
 * callers copy out before the next scan overwrites it. setArraySize has to come before the first
 * cr if entry 0 is to be the named default template.
 */
#include "world/DBMapObject.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cUniquePrefabData.h"
#include "platform/Atlas.h"
#include "platform/Log.h"
#include "world/cMapObjectTemplates.h"

void DBMapObject::setArraySize(int sizeIn, int unqiuePrefabDataSizeIn, std::string_view defaultPrefabIn) {
    // The two halves are guarded separately: a call with size 0 leaves the row capacity open for a
    // later call, while the template half runs once, because its capacity is at least 1
    // afterwards.
    if (mArraySize == 0 && sizeIn > 0) {
        mArraySize = sizeIn;
        mData.reserve(static_cast<size_t>(sizeIn));
    }
    if (mUniquePrefabData_Capacity > 0) return;
    mUniquePrefabData_Capacity = unqiuePrefabDataSizeIn > 0 ? unqiuePrefabDataSizeIn : 1;
    mUniquePrefabData.reserve(static_cast<size_t>(mUniquePrefabData_Capacity));
    uniquePrefab_ResolveFromPrefab(defaultPrefabIn, UNIQUEPREFAB_DEFAULTPOOLSIZE);
}

cUniquePrefabData* DBMapObject::uniquePrefab_ResolveFromPrefab(std::string_view prefabIn, int arraySizeInIfNew) {
    for (int i = 0; i < mUniquePrefabData_Total; ++i)
        if (mUniquePrefabData[static_cast<size_t>(i)]->mPrefab == prefabIn)
            return mUniquePrefabData[static_cast<size_t>(i)];
    // This list owns the entries and mUniquePrefabData holds plain pointers to them in the same
    // order. Growth moves the owners, not the entries, so the pointers kept in rows stay good.
    mOwnedPrefabData.push_back(std::make_unique<cUniquePrefabData>(mUniquePrefabData_Total));
    cUniquePrefabData* u = mOwnedPrefabData.back().get();
    u->mPrefab = std::string(prefabIn);
    u->init_AsMapObject(arraySizeInIfNew);
    // Known here, before any type is registered on it: registration keeps skins and skips the atlas by it.
    u->mIsSpineBased = !prefabIn.empty() && cMapObjectTemplates::carriesSkeleton(prefabIn);
    mUniquePrefabData.push_back(u);
    ++mUniquePrefabData_Total;
    return u;
}

int DBMapObject::scanSprites(const pf::Atlas* atlasIn, std::string_view baseNameIn) {
    mSpriteVariations = 0;
    if (!atlasIn) return 0;
    const std::string base(baseNameIn);
    for (int n = 0; n < SPRITESFORLOADING_CAPACITY; ++n) {
        // Numbers are padded to three digits and the first gap ends the scan: with 000, 001 and
        // 003 in the atlas the result is 2.
        pf::Sprite* s = atlasIn->find(fmt::format("{}_{:03d}", base, n));
        mSpritesForLoading[static_cast<size_t>(n)] = s;
        if (!s) break;
        // The last slot is kept for the lookup that ends the scan: more variations are cut here.
        if (n == SPRITESFORLOADING_CAPACITY - 1) {
            pf::logWarning("DBMapObject: sprite '{}' has more than {} variations; the rest are ignored", base,
                           SPRITESFORLOADING_CAPACITY - 1);
            break;
        }
        // A hit at n = 59 leaves the loop above without being counted, so the result is at most
        // 59.
        ++mSpriteVariations;
    }
    return mSpriteVariations;
}

std::vector<pf::Sprite*> DBMapObject::resolveSprites_External(const pf::Atlas* spriteAtlasIn,
                                                              std::string_view filenameIn) {
    const int n = scanSprites(spriteAtlasIn, filenameIn);
    return {mSpritesForLoading.begin(), mSpritesForLoading.begin() + n};
}

void DBMapObject::cr(cMapObjectData*& refIn, std::vector<cItemDrop> dropDataIn, int baseTypeIn,
                     std::string_view spriteNameIn, std::string_view uniquePrefabIn, bool isInteractiveIn,
                     bool hasFlagInfo, bool isFloorObject, float zOffsetIn, int visibleBlockTypeIn, float thpIn,
                     float miscDirectionIn, float combat_AttackMultIn, cAudioCollection_MapObject* audioCollectionIn,
                     std::string_view uniquePrefabSkinNameIn, std::string_view userVisibleName,
                     float placementOffsetWhenLoadX, float placementOffsetWhenLoadY, float customInteractionOffsetX,
                     float customInteractionOffsetY, int subTypeIn, bool loadSpriteData_EvenIfSpineBased,
                     uint8_t flipTypeIn) {
    // Covers a cr that runs before setArraySize: without an entry 0, a row with no template name
    // would index an empty vector below.
    if (mUniquePrefabData_Total == 0) uniquePrefab_ResolveFromPrefab({}, UNIQUEPREFAB_DEFAULTPOOLSIZE);
    mData.push_back(std::make_unique<cMapObjectData>());
    cMapObjectData* d = mData.back().get();
    // The row lives on the heap, so the caller's field stays good when mData grows.
    refIn = d;

    d->mUniquePrefabData = uniquePrefabIn.empty()
                               ? mUniquePrefabData[0]
                               : uniquePrefab_ResolveFromPrefab(uniquePrefabIn, mUniquePrefabData_DefaultSize);
    // Taken from the entry, not the argument, so a row that named no template records the
    // default's name.
    d->mUniquePrefabName = d->mUniquePrefabData->mPrefab;
    // mTotal is raised only at the end of cr, so here it still equals this row's position in
    // mData.
    d->mIndexInContainer = mTotal;
    d->mBaseType = baseTypeIn;
    d->mIsInteractive = isInteractiveIn;
    d->mContainsFlagInfo = hasFlagInfo;
    d->mIsFloorItem = isFloorObject;
    d->mVisibleBlockType = visibleBlockTypeIn;
    d->mDropData = std::move(dropDataIn);
    d->mStatTHP = thpIn;
    d->mMiscDirection = miscDirectionIn;
    d->mCombat_AttackMult = combat_AttackMultIn;
    // The fallback is read at registration: mDefaultAudioCollection has to be set before the rows
    // that rely on it, and a later change does not reach them.
    d->mAudioCollection = audioCollectionIn ? audioCollectionIn : mDefaultAudioCollection;
    d->mName = std::string(userVisibleName);
    d->m2DRPG_OffsetZ = zOffsetIn;
    d->m2DRPG_PlacementWhenLoadOffsetX = placementOffsetWhenLoadX;
    d->m2DRPG_PlacementWhenLoadOffsetY = placementOffsetWhenLoadY;
    d->mCustomInteractionOffsetX = customInteractionOffsetX;
    d->mCustomInteractionOffsetY = customInteractionOffsetY;
    d->mSubType = subTypeIn;
    d->mFlipType = flipTypeIn;
    d->mSpriteFileName = std::string(spriteNameIn);
    if (d->mUniquePrefabData->mIsSpineBased) d->mSpineSkinName = std::string(uniquePrefabSkinNameIn);

    if (mInstance && mInstance->mSpriteBank && mInstance->mSpriteBank_Enabled) {
        // The bank is read as runs in type order: n sprites for a type with n variations, one slot for none.
        const cSpriteBank& bank = *mInstance->mSpriteBank;
        // One cursor indexes both the counts and the sprites. At 4 with a count of 3, the row
        // takes sprites 4, 5 and 6 and the cursor moves to 7; with a count of 0 it moves to 5. A
        // cursor past the counts reads as 0.
        const size_t at = static_cast<size_t>(mSpriteBank_CurrentIndex);
        const int n = at < bank.mNumVariationsHere.size() ? bank.mNumVariationsHere[at] : 0;
        if (n <= 0) {
            ++mSpriteBank_CurrentIndex;
        } else {
            // A run that reaches past the sprites is cut: with 10 sprites, a start of 8 and a
            // count of 4, only 8 and 9 are copied. The min on the start keeps the range from
            // running backwards when the cursor itself is past the end.
            const size_t end = std::min(bank.mSprites.size(), at + static_cast<size_t>(n));
            d->mSpriteData.assign(bank.mSprites.begin() + static_cast<std::ptrdiff_t>(std::min(at, end)),
                                  bank.mSprites.begin() + static_cast<std::ptrdiff_t>(end));
            mSpriteBank_CurrentIndex += n;
        }
    } else if (!d->mUniquePrefabData->mIsSpineBased || loadSpriteData_EvenIfSpineBased) {
        const pf::Atlas* atlas = cGameSettings::mSpriteAtlas_GameMapObject;
        // A null atlas gives 0 here, and the warning below then stays silent.
        const int n = scanSprites(atlas, d->mSpriteFileName);
        d->mSpriteData.assign(mSpritesForLoading.begin(), mSpritesForLoading.begin() + n);
        // A name the loaded atlas lacks is art gone missing: said once here, shown as the placeholder.
        if (n == 0 && !d->mSpriteFileName.empty() && atlas && atlas->valid())
            pf::logWarning("DBMapObject: type {} ('{}') names sprite '{}_000', which the map object atlas lacks; "
                           "it shows the placeholder",
                           mTotal, d->mName, d->mSpriteFileName);
    }
    // Counted from what was stored, so it fits the bank, the scan and a skeleton type that loads
    // no sprites.
    d->mSpriteVarations = static_cast<int32_t>(d->mSpriteData.size());
    ++mTotal;
}

cMapObjectData* DBMapObject::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cMapObjectData* DBMapObject::getFromName(std::string_view nameIn) {
    for (int i = 0; i < mTotal; ++i) {
        // The match is exact, and when names repeat the row registered first wins.
        if (mData[static_cast<size_t>(i)]->mName == nameIn) return mData[static_cast<size_t>(i)].get();
    }
    return nullptr;
}

void DBMapObject::resetAllForTest() {
    // Row pointers handed out earlier, including the fields written through refIn, end here; cr
    // has to run again before they are used.
    mData.clear();
    mArraySize = 0;
    mTotal = 0;
    mDefaultFastTravel = mDefaultPortalPersonal = mDefaultPOIInvisibleDiscovery = nullptr;
    mBaseTypesRequireUpdate.fill(false);
    mUniquePrefabData.clear();
    mOwnedPrefabData.clear();
    mUniquePrefabData_Total = 0;
    mUniquePrefabData_Capacity = 0;
    mUniquePrefabData_DefaultSize = 10;
    mDefaultAudioCollection = nullptr;
    mSpriteBank_CurrentIndex = 0;
    mSpriteVariations = 0;
}
