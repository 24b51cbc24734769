#include "entities/DBSkill.h"

#include "core/cTextCol.h"

DBSkill::~DBSkill() {
    if (mInstance == this) mInstance = nullptr;
}

std::string cSkillData::getName() const {
    return "'" + cTextCol::blueIce(mLanguage.mName) + "'";
}

std::string cSkillData::getName_NoQuotes_KeepColor() const {
    return cTextCol::blueIce(mLanguage.mName);
}

void DBSkill::setArraySize(int sizeIn) {
    if (sizeIn > static_cast<int>(mData.capacity())) mData.reserve(static_cast<size_t>(sizeIn));
}

cSkillData* DBSkill::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

cSkillData* DBSkill::cr(cSkillData*& refIn, std::span<const cLanguageContainer> languageArrayIn, int skillTypeIn,
                        float minigameValueIn) {
    auto row = std::make_unique<cSkillData>();
    row->mIndexInDatabase = mTotal;
    if (mTotal < static_cast<int>(languageArrayIn.size()))
        row->mLanguage = languageArrayIn[static_cast<size_t>(mTotal)];
    row->mName = row->mLanguage.mName;
    row->mSkillType = skillTypeIn;
    row->mCrafting_MinigameSparadicBehaviourAmount = minigameValueIn;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    refIn = mData.back().get();
    return refIn;
}

std::string DBSkill::getNameSafe(int indexIn) {
    const cSkillData* s = getSafe(indexIn);
    // LATER(entities): "Null skill" for an index without a row; texts read an empty name until the
    // skill texts are settled with the skill rules.
    return s ? s->getName() : "";
}

void DBSkill::resetAllForTest() {
    mData.clear();
    mTotal = 0;
}
