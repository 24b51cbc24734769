#pragma once

#include <string>
#include <vector>

#include "text/cLanguageContainer.h"

class cAudioClipGroup;
class cRecipeData;

// One row of the skill table. Actions and a player's skill array name a skill by its row id.
class cSkillData {
public:
    cLanguageContainer mLanguage;
    int mIndexInDatabase = -1;
    int mSkillType = 0;
    // How unsteady a craft's cursor moves (0: steady).
    float mCrafting_MinigameSparadicBehaviourAmount = 0.0f;
    // The recipe table keeps this skill's recipes sorted by skill level, built on first use.
    bool mRecipeData_SortedBySkillLevel_MarkAsEnabled = false;
    int mRecipeData_SortedBySkillLevel_Total_AutoCalculated = 0;
    std::vector<cRecipeData*> mRecipeData_SortedBySkillLevel_Optional;
    bool mRecipeData_SortedBySkillLevel_HasBeenBuilt = false;
    cAudioClipGroup* mSFX_StartCraft = nullptr;
    cAudioClipGroup* mSFX_UseTool = nullptr;
    cAudioClipGroup* mSFX_Ambience = nullptr;
    // Name without colour; kept in mLanguage.mName.
    std::string mName;

    std::string getName() const;
    std::string getName_NoQuotes_KeepColor() const;
};

// One character's progress in one skill.
class cSkill {
public:
    cSkillData* mSkillData = nullptr;
    int mLevel = 0;
    float mEXP = 0.0f;
    float mEXPTNL = 50.0f;

    explicit cSkill(cSkillData* skillDataIn) : mSkillData(skillDataIn) {}
    void reset() {
        mLevel = 0;
        mEXP = 0.0f;
        mEXPTNL = 50.0f;
    }
};
