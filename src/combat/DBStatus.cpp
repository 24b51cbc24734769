/*
 * Builds the status table by appending rows up to a capacity set beforehand. setArraySize must run
 * before cr, as the capacity starts at 0 and cr refuses rows at that point. The table owns the
 * rows, and cr also resolves a named row's particle template and icon, so the status icon atlas
 * should be set by then if icons are wanted.
 */
#include "combat/DBStatus.h"

#include <cassert>

#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "text/cLanguageContainer.h"

DBStatus::~DBStatus() {
    if (mInstance == this) mInstance = nullptr;
}

void DBStatus::setArraySize(int sizeIn) {
    if (mCapacity > 0 || sizeIn <= 0) return;
    mCapacity = sizeIn;
    // Reserving creates no elements, so size() stays the number of registered rows and mCapacity
    // alone holds the limit.
    mData.reserve(static_cast<size_t>(sizeIn));
}

cStatusData* DBStatus::get(int indexIn) {
    // The assert disappears in builds with NDEBUG, so callers with an unverified index need
    // getSafe.
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[static_cast<size_t>(indexIn)].get();
}

cStatusData* DBStatus::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cStatusData* DBStatus::cr(cStatusData*& refIn, std::span<cLanguageContainer> languageArrayIn, int32_t baseTypeIn,
                          int32_t numberOfTicksIn, float tickDurationIn, std::shared_ptr<cAction> actionPerTickIn,
                          std::vector<cBuff> buffsIn, bool isBeneficialIn, const std::string& prefabPathIn,
                          const std::string& prefabNameAndSpriteNameIn, uint8_t emissionTypeIn, float entityAlphaMod,
                          float maxMiscValue, int32_t maxParticles, bool isPermanent, float strengthMult_Max) {
    if (mTotal >= mCapacity) {
        cUtil::log("ERROR - DBStatus::cr: no free slot for another status (capacity " + std::to_string(mCapacity) +
                   ")");
        refIn = nullptr;
        return nullptr;
    }
    auto row = std::make_unique<cStatusData>();
    row->mIndexInDatabase = mTotal;
    // The language entry is matched by id and only pointed to, so the array has to outlive the
    // row.
    if (mTotal < static_cast<int>(languageArrayIn.size()))
        row->mLanguage = &languageArrayIn[static_cast<size_t>(mTotal)];
    row->mBaseType = baseTypeIn;
    row->mTick_Total_Base = static_cast<float>(numberOfTicksIn);
    row->mTick_Duration_Base = tickDurationIn;
    row->mActionPerTick = std::move(actionPerTickIn);
    row->mBuffs = std::move(buffsIn);
    row->mIsBeneficial = isBeneficialIn;
    row->mEmissionType = emissionTypeIn;
    row->mEntityAlphaMod = entityAlphaMod;
    row->mMiscValueMax = maxMiscValue;
    row->mMaxParticles = maxParticles;
    row->mIsPermanent_RemovedOnly = isPermanent;
    row->mStrengthMult_Max = strengthMult_Max;
    // Without a name nothing is loaded, and the template and icon fields keep their constructed
    // values.
    if (!prefabNameAndSpriteNameIn.empty()) {
        row->mPrefab = cSpawnManager::loadPrefab(prefabNameAndSpriteNameIn, "", prefabPathIn);
        row->mPrefab_InitialOffset = {0, 0};
        pf::Atlas* icons = cGameSettings::mSpriteAtlas_StatusIcons;
        // A missing atlas or an icon it does not hold gives a null sprite; the row is still
        // registered.
        row->mGUISprite =
            icons && icons->has(prefabNameAndSpriteNameIn) ? icons->get(prefabNameAndSpriteNameIn) : nullptr;
    }
    refIn = row.get();
    mData.push_back(std::move(row));
    ++mTotal;
    return refIn;
}

void DBStatus::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    // Must return to 0, or the next setArraySize would keep the old capacity.
    mCapacity = 0;
    mStatusDataDefault_CreatureLeveledUp = nullptr;
}
