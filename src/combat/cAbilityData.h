#pragma once

#include <string>

#include "text/cLanguageContainer.h"

class cSkillData;

// One ability row.
class cAbilityData {
public:
    int mIndexInDatabase = -1;
    static constexpr int BASETYPE_PASSIVE = 0;
    static constexpr int PASSIVETYPE_THP_MULT = 1;
    static constexpr int PASSIVETYPE_AUTOIDENTIFY = 8;

    int mBaseType = BASETYPE_PASSIVE;
    int mSubType = 0;
    float mPotency = 0.0f;
    // The skills that gain experience from a use (either may be none).
    cSkillData* mSkillData = nullptr;
    cSkillData* mSkillData_Extra = nullptr;
    // Seconds, despite the name.
    float mCooldown_DelayMS = 0.0f;

    // The ability's names and costs as its refusals word them.
    // LATER(combat): the ability table fills the record and costs of each row and keeps its coin lock.
    cLanguageContainer mLanguage;
    float mCost_Mana = 0.0f;
    float mCost_Stamina = 0.0f;
    const std::string& getName() const { return mLanguage.mName; }
    const std::string& getName_WithColor() const { return mLanguage.mNameWithColor; }
    // The first requirement value of the ability's coin lock; none until the ability table keeps that lock.
    int getAbilityCoinsRequired() const { return 0; }
};
