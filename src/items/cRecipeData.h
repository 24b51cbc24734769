#pragma once

class cSkillData;
// One crafting recipe row.
class cRecipeData {
public:
    int mIndexInDatabase = -1;
    bool mCanBeMadeEvenIfIsLocked = false;
    int mNumberSuccessfullyCreated = 0;
    float mDifficulty = 0.0f;
    cSkillData* mRelatedSkill = nullptr;
    int mRelatedSkillLevel = 0;
    int mTotalNeededForMastery = 0;
    // Recipes start locked until the player learns them.
    bool mIsLocked = true;

    bool isLocked() const { return mIsLocked; }
};
