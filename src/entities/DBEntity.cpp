#include "entities/DBEntity.h"

void DBEntity::setArraySize(int sizeIn, int /*unqiuePrefabDataSizeIn*/) {
    if (mData.empty()) mData.assign(static_cast<size_t>(sizeIn > 0 ? sizeIn : 0), nullptr);
    if (mHuntingJournal_OrderedEntityData.empty())
        mHuntingJournal_OrderedEntityData.assign(static_cast<size_t>(sizeIn > 0 ? sizeIn : 0), nullptr);
}

cEntityData* DBEntity::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)];
}

cEntityData* DBEntity::getSafe_HuntingJournal(int indexIn) {
    if (indexIn < 0 || indexIn >= mHuntingJournal_OrderedEntityData_Total ||
        indexIn >= static_cast<int>(mHuntingJournal_OrderedEntityData.size()))
        return nullptr;
    return mHuntingJournal_OrderedEntityData[static_cast<size_t>(indexIn)];
}

void DBEntity::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mTotal; ++i)
        if (mData[static_cast<size_t>(i)]) mData[static_cast<size_t>(i)]->resetToEmpty_ForNewGame();
}

cEntityData* DBEntity::cr(cEntityData*& refIn, bool isBoss, std::string_view spriteNameIn, float speedMultIn,
                          int levelIn, int baseTypeIn, int aiTypeIn, std::string_view nameIn, std::string_view prefabIn,
                          std::string_view spineSkinName_Base, bool includeInHuntingJournal) {
    auto owned = std::make_unique<cEntityData>();
    cEntityData* d = owned.get();
    mOwned.push_back(std::move(owned));
    refIn = d;
    if (mTotal >= static_cast<int32_t>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1, nullptr);
    mData[static_cast<size_t>(mTotal)] = d;
    d->mBaseType = baseTypeIn;
    d->mIndexInContainer = mTotal;
    d->mAIType = aiTypeIn;
    d->mLevel = levelIn;
    d->mSpeedMult = speedMultIn;
    d->mIsBoss = isBoss;
    d->mUniquePrefabName = std::string(prefabIn);
    d->mSpineSkinName_Base = std::string(spineSkinName_Base);
    (void)spriteNameIn; // sprite-based bodies look their variations up once the entity atlas exists
    if (!nameIn.empty()) d->mName = std::string(nameIn);
    d->mHuntingJournal_IncludedInHuntingJournal = includeInHuntingJournal;
    if (includeInHuntingJournal) {
        if (mHuntingJournal_OrderedEntityData_Total >= static_cast<int32_t>(mHuntingJournal_OrderedEntityData.size()))
            mHuntingJournal_OrderedEntityData.resize(static_cast<size_t>(mHuntingJournal_OrderedEntityData_Total) + 1);
        mHuntingJournal_OrderedEntityData[static_cast<size_t>(mHuntingJournal_OrderedEntityData_Total++)] = d;
    }
    ++mTotal;
    return d;
}

void DBEntity::resetForTest() {
    mData.clear();
    mOwned.clear();
    mTotal = 0;
    mHuntingJournal_OrderedEntityData.clear();
    mHuntingJournal_OrderedEntityData_Total = 0;
}
