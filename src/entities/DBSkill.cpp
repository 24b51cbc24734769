/*
 * Holds the skill rows and builds their display names. cr fills entries in creation order, and
 * that index also selects the matching cSkill in a player's mSkill, so the two must stay in step.
 * Text is read through cLanguageContainer::orEmpty, because a row may have been made without a
 * text record.
 */
#include "entities/DBSkill.h"

#include <cassert>
#include <fmt/format.h>

#include "core/cTextCol.h"
#include "entities/cPlayerData.h"
#include "ui/messages/cGUIProgressBar.h"

DBSkill::~DBSkill() {
    if (mInstance == this) mInstance = nullptr;
}

void DBSkill::setArraySize(int sizeIn) {
    // Has no effect once a row exists, so it must run before the first cr.
    if (!mData.empty() || sizeIn <= 0) return;
    mData.resize(static_cast<size_t>(sizeIn));
}

cSkillData* DBSkill::get(int indexIn) {
    // Checks the array range only: an entry without a row passes and gives null. The check is gone
    // in builds with NDEBUG.
    assert(indexIn >= 0 && indexIn < static_cast<int>(mData.size()));
    return mData[static_cast<size_t>(indexIn)].get();
}

cSkillData* DBSkill::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

// Compares mNameOriginal, while the display names use mName, so a displayed name need not find its
// row.
cSkillData* DBSkill::getFromName(const std::string& nameIn) {
    for (int i = 0; i < mTotal && i < static_cast<int>(mData.size()); ++i)
        if (mData[static_cast<size_t>(i)] &&
            cLanguageContainer::orEmpty(mData[static_cast<size_t>(i)]->mLanguage).mNameOriginal == nameIn)
            return mData[static_cast<size_t>(i)].get();
    return nullptr;
}

std::string DBSkill::getNameSafe(int indexIn) {
    const cSkillData* row = getSafe(indexIn);
    return row ? row->getName() : std::string("Null skill");
}

// languageIn may be null: the array overload passes null once mTotal reaches the table's length,
// as for a fourth row with 3 texts.
cSkillData* DBSkill::cr(cLanguageContainer* languageIn, int skillTypeIn, float minigameValueIn,
                        const cColor& reticuleColorIn) {
    // A table built without setArraySize still grows row by row.
    if (mTotal >= static_cast<int>(mData.size())) mData.resize(static_cast<size_t>(mTotal) + 1);
    auto row = std::make_unique<cSkillData>();
    row->mLanguage = languageIn;
    row->mIndexInDatabase = mTotal;
    row->mSkillType = skillTypeIn;
    row->mCrafting_MinigameSparadicBehaviourAmount = minigameValueIn;
    row->mColor_Weapon_Equipped_TargetReticuleColor = reticuleColorIn;
    mData[static_cast<size_t>(mTotal)] = std::move(row);
    return mData[static_cast<size_t>(mTotal++)].get();
}

void DBSkill::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mDefaultCombatSkill = nullptr;
}

std::string cSkillData::getName() const {
    // The quotes are added after colouring, so they are not part of the text given to blueIce.
    return fmt::format("'{}'", cTextCol::blueIce(cLanguageContainer::orEmpty(mLanguage).mName));
}

std::string cSkillData::getName_NoQuotes_KeepColor() const {
    return cTextCol::blueIce(cLanguageContainer::orEmpty(mLanguage).mName);
}

std::string cSkillData::getName_AsRecipePrefixFormat() const {
    // "Recipe" is coloured together with the name, inside the quotes.
    return fmt::format("'{}'",
                       cTextCol::itemName(fmt::format("{} Recipe", cLanguageContainer::orEmpty(mLanguage).mName)));
}

// Without a player, or with an index outside mSkill, the level shown is 0 and the bar is left
// untouched.
std::string cSkillData::getName_AsCraftingWindowFormat(const cPlayerData* p, cGUIProgressBar* barOrNull,
                                                       bool setBarImmediate) const {
    int level = 0;
    if (p && mIndexInDatabase >= 0 && mIndexInDatabase < static_cast<int>(p->mSkill.size())) {
        const cSkill& skill = p->mSkill[static_cast<size_t>(mIndexInDatabase)];
        level = skill.mLevel;
        if (barOrNull && setBarImmediate)
            barOrNull->setImmediate(skill.mEXP, skill.mEXPTNL);
        else if (barOrNull)
            barOrNull->set(skill.mEXP, skill.mEXPTNL);
    }
    // Plain text without quotes or colour: "Fishing" at level 4 gives "Fishing技能: 4".
    return cLanguageContainer::orEmpty(mLanguage).mName + "技能: " + std::to_string(level);
}
