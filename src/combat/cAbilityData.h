#pragma once

class cPlayerData;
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

    // The player's own lock flag of this ability; an ability past the flags is locked.
    // LATER(combat): the ability rules keep the owner's body.
    bool isLocked(const cPlayerData* p) const;
};
