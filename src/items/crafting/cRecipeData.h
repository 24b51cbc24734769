#pragma once

#include <memory>
#include <string>
#include <vector>

class cAction;
class cElementData;
class cItemData;
class cLock;
class cPlayerData;
class cReward;
class cSkill;
class cSkillData;
class cWindow_Crafting_ItemDataSlots;

// One ingredient of a recipe and how many one produced item needs.
class cRecipeData_Ingredient {
public:
    // Scratch mark of one match.
    bool mDoItemsMatch_HasBeenAccountedfor = false;
    cItemData* mItemData = nullptr;
    int mQuantityNeeded = 1;
};

// One crafting recipe row: the station's craft skill and level, its lock (a locked recipe is one
// the player does not know yet), the result and either a fixed ingredient list or the craft points
// that items of a craft type must reach.
class cRecipeData {
public:
    std::string mName;
    int mIndexInDatabase = -1;
    int mType = 0;
    int mQuantityProducedMult = 1;
    cLock* mLock = nullptr;
    bool mLockedOnNewGame = false;
    bool mCanBeMadeEvenIfIsLocked = true;
    float mDifficulty = 0.0f;
    cSkillData* mRelatedSkill = nullptr;
    int mRelatedSkillLevel = 1;
    cItemData* mResult = nullptr;
    int mNumberSuccessfullyCreated = 0;
    int mTotalNeededForMastery = 50;
    std::vector<cRecipeData_Ingredient> mIngredients;
    // Exactly one of these takes part in a generic craft.
    std::vector<cRecipeData_Ingredient> mIngredients_ExtraThatsFlexible;
    int mIngredients_PointsBased_ItemCraftType_Priority = 0;
    float mIngredients_PointsBased_PointsRequired = 0.0f;
    bool mExtraIngredientsThatsFlexible_AtLeastOneIsRequired = false;
    bool mShowRecipeNameInResultItemSmartBox = false;
    int mUniqueItemBuffToGiveItems = -1;
    float mUniqueItemBuffToGiveItems_FinalAmountMult = 1.0f;
    cElementData* mUniqueItemBuffToGiveItems_ElementData = nullptr;
    std::shared_ptr<cAction> mUniqueItemBuffToGiveItems_Action;
    int mPowerUpGem_ItemApplicationType = 0;
    cReward* mRewardOnMastered = nullptr;
    bool mCanIncreaseMaxUniqueBuffSlots = false;

    bool doItemsMatch(cWindow_Crafting_ItemDataSlots& itemDataSlots, cPlayerData* playerDataIn,
                      const cSkillData* craftSkillIn, const cSkill* playerSkillIn, float& pointsCalculatedTotalIn,
                      bool& wasCraftTypeMatched);
    // The first fixed ingredient of the kind, else the first extra one, else none.
    cRecipeData_Ingredient* findIngredient(const cItemData* itemDataIn);
    bool isNecessaryIngredient(const cItemData* itemDataIn) const;
    bool isItemInsideExtraIngredients(const cItemData* itemDataIn) const;
    bool isLocked() const;
    std::string getName() const;
    std::string getName_ForJournal() const;
    void resetToEmpty_ForNewGame();
};
