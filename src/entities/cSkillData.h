#pragma once

#include <string>
#include <vector>

#include "core/cColor.h"
#include "text/cLanguageContainer.h"

class cAudioClipGroup;
class cGUIProgressBar;
class cPlayerData;
class cRecipeData;
namespace pf {
class Object;
}

// One row of the skill table: a skill kind a player character trains. Actions, locks, items and a player's skill
// array name a skill by this row; saves store skill progress in row order.
class cSkillData {
public:
    // The text table's own record at this row's id, shared with the table (never a copy).
    cLanguageContainer* mLanguage = nullptr;
    int mIndexInDatabase = -1;
    int mSkillType = 0;
    // Read by nothing; kept with the crafting rows as their minigame unsteadiness.
    float mCrafting_MinigameSparadicBehaviourAmount = 0;
    bool mRecipeData_SortedBySkillLevel_MarkAsEnabled = false;
    int mRecipeData_SortedBySkillLevel_Total_AutoCalculated = 0;
    // Built by the recipe table on first use; empty until then.
    std::vector<cRecipeData*> mRecipeData_SortedBySkillLevel_Optional;
    bool mRecipeData_SortedBySkillLevel_HasBeenBuilt = false;
    cColor mColor_Weapon_Equipped_TargetReticuleColor = cColor::mColor_RedPure;
    cAudioClipGroup* mSFX_StartCraft = nullptr;
    cAudioClipGroup* mSFX_UseTool = nullptr;
    cAudioClipGroup* mSFX_Ambience = nullptr;

    cSkillData() = default;

    // 'name' in the ice-blue tag.
    std::string getName() const;
    std::string getName_NoQuotes_KeepColor() const;
    std::string getName_NoQuotesOrColor() const { return cLanguageContainer::orEmpty(mLanguage).mName; }
    std::string getName_AsRecipePrefixFormat() const;
    // The name followed by the player's level in this skill; a given bar shows the player's experience out of
    // the experience to the next level (at once or animated).
    std::string getName_AsCraftingWindowFormat(const cPlayerData* p, cGUIProgressBar* barOrNull,
                                               bool setBarImmediate) const;
};

// One player character's progress in one skill.
class cSkill {
public:
    static constexpr float EXPTNL_START = 50;

    cSkillData* mSkillData = nullptr;
    int mLevel = 0;
    float mEXP = 0;
    float mEXPTNL = EXPTNL_START;

    cSkill() = default;
    explicit cSkill(cSkillData* skillDataIn) : mSkillData(skillDataIn) {}

    // Back to the first level; the next player recalculation sets the real experience target.
    void reset() {
        mLevel = 0;
        mEXP = 0;
        mEXPTNL = EXPTNL_START;
    }
};
