#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/crafting/cRecipeData.h"

class cItem;
class cItemData;
class cLock;
class cPlayerData;
class cReward;
class cSkill;
class cSkillData;
class cWindow_Crafting_ItemDataSlots;

// The best recipe of one search and whether it matched its priority craft type.
class cRecipe_FindBestRecipeCriteria {
public:
    cRecipeData* mRecipeFound = nullptr;
    bool mDoesMatchCraftType = false;
};

// The recipe table. Rows are registered at the next index in creation order; a row's id is its
// index, which saves store (lock flag and made count per row, in row order).
class DBRecipe {
public:
    static constexpr int POWERUPGEM__APPLICATION_NONE = 0;
    static constexpr int POWERUPGEM__APPLICATION_WEAPONONLY = 1;
    static constexpr int POWERUPGEM__APPLICATION_ARMOURONLY = 2;
    static constexpr int POWERUPGEM__APPLICATION_ANY = 3;
    static constexpr int BASETYPE_GENERIC = 0;
    static constexpr int BASETYPE_POINTSBASED = 1;
    static constexpr int CRAFTBUFF_NULL = 0;
    static constexpr int CRAFTBUFF_YIELD = 1;
    static constexpr int CRAFTBUFF_SUCCESSRATE = 2;
    static constexpr int CRAFTBUFF_ELEMENTALBUFF = 3;
    static constexpr int CRAFTBUFF_EXTRAINGREDIENTTHATISREQUIRED = 4;

    inline static DBRecipe* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cRecipeData>> mData;
    inline static int mTotal = 0;
    inline static cRecipe_FindBestRecipeCriteria mRecipe_FindBestRecipeCriteria;

    DBRecipe() = default;
    virtual ~DBRecipe();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Makes room for the rows; a second call keeps the first table.
    static void setArraySize(int sizeIn);
    // A new empty row at the next index.
    static cRecipeData* cr();
    // Registers a row and stores it through refIn. Without a lock the recipe gets a skill-level
    // lock of its own skill and level, locked as lockedOnNewGame says.
    static cRecipeData* cr(cRecipeData*& refIn, cSkillData* relatedSkill, int skillLevelIn, cLock* locKIn,
                           bool lockedOnNewGame, bool canBeMadeEvenIfLocked, float difficultyIn,
                           cItemData* itemDataResult, const std::vector<cItemData*>* itemDataIngredients,
                           const std::vector<int>* quantityRequirementsIn,
                           const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible,
                           int itemCraftTypePriorityIn, float pointsRequiredIn, const std::string& nameIn,
                           int baseTypeIn, cReward* rewardOnMastered, int mastery_TotalNeded);
    static cRecipeData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an index, or none for a negative or too large index.
    static cRecipeData* getSafe(int indexIn);
    static void resetToEmpty_ForNewGame();
    // The recipes of one craft skill: the cached list sorted by skill level for the skills that
    // keep one, else in table order (out left unset when there are none). Answers the count.
    static int calcTotalRecipesRelatedToSkill(cSkillData* skillIn, std::vector<cRecipeData*>& out);
    // The best recipe the slots make, or none; the points computed for it land in pointsCalculatedTotalIn.
    static cRecipeData* findFromItemArrayData(cWindow_Crafting_ItemDataSlots& itemDataSlots, cPlayerData* playerDataIn,
                                              const cSkillData* craftSkillIn, const cSkill* playerSkillIn,
                                              float& pointsCalculatedTotalIn);
    static bool powerGem_IsCompatibleWithItem(const cItemData* powerGamIn, const cItem* targetItemIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();

private:
    static void sortBySkill(cSkillData* skillIn);
};
