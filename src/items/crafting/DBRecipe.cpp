/*
 * Registers crafting recipes as rows of one static table and finds the row that the items in the
 * crafting window's slots make. Registration fills the row, gives it a lock and counts it on its
 * skill; the skill's sorted list is built from the table on first demand. A search walks the rows
 * in index order, asks each whether the slots match it and keeps the best so far, and asking can
 * open a row's lock. Row pointers stay valid while the table grows, because each row is its own
 * allocation, and die when the table is cleared.
 */
#include "items/crafting/DBRecipe.h"

#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"
#include "rules/cGameChanger.h"
#include "story/cLock.h"

DBRecipe::~DBRecipe() {
    if (mInstance == this) mInstance = nullptr;
}

void DBRecipe::setArraySize(int sizeIn) {
    if (sizeIn > static_cast<int>(mData.capacity())) mData.reserve(static_cast<size_t>(sizeIn));
}

cRecipeData* DBRecipe::cr() {
    auto row = std::make_unique<cRecipeData>();
    // The index is taken before the push, so it equals the row's position: with 3 rows in the
    // table the new one gets 3 and mTotal becomes 4.
    row->mIndexInDatabase = mTotal;
    mData.push_back(std::move(row));
    mTotal = static_cast<int>(mData.size());
    return mData.back().get();
}

cRecipeData* DBRecipe::cr(cRecipeData*& refIn, cSkillData* relatedSkill, int skillLevelIn, cLock* locKIn,
                          bool lockedOnNewGame, bool canBeMadeEvenIfLocked, float difficultyIn,
                          cItemData* itemDataResult, const std::vector<cItemData*>* itemDataIngredients,
                          const std::vector<int>* quantityRequirementsIn,
                          const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible,
                          int itemCraftTypePriorityIn, float pointsRequiredIn, const std::string& nameIn,
                          int baseTypeIn, cReward* rewardOnMastered, int mastery_TotalNeded) {
    cRecipeData* r = cr();
    refIn = r;
    r->mName = nameIn;
    r->mType = baseTypeIn;
    r->mRelatedSkill = relatedSkill;
    r->mRelatedSkillLevel = skillLevelIn;
    r->mDifficulty = difficultyIn;
    r->mResult = itemDataResult;
    r->mLockedOnNewGame = lockedOnNewGame;
    r->mTotalNeededForMastery = mastery_TotalNeded;
    if (relatedSkill) relatedSkill->mRecipeData_SortedBySkillLevel_Total_AutoCalculated++;
    r->mLock = locKIn ? locKIn : cLock::cr_SkillReq(relatedSkill, skillLevelIn, nullptr);
    // The starting state is written to a lock passed in as well, not just to one made here;
    // resetToEmpty_ForNewGame later restores the same state.
    r->mLock->mIsLocked = lockedOnNewGame;
    r->mCanBeMadeEvenIfIsLocked = canBeMadeEvenIfLocked;
    if (itemDataIngredients) {
        for (size_t i = 0; i < itemDataIngredients->size(); i++) {
            cRecipeData_Ingredient ing;
            ing.mItemData = (*itemDataIngredients)[i];
            // Quantities pair with ingredients by position; an ingredient past the end of a
            // shorter quantity list keeps the default of cRecipeData_Ingredient.
            if (quantityRequirementsIn && i < quantityRequirementsIn->size())
                ing.mQuantityNeeded = (*quantityRequirementsIn)[i];
            // A missing skill link is only logged: the ingredient still joins the recipe.
            if (ing.mItemData && !ing.mItemData->skill_Crafting_Contains(relatedSkill))
                cUtil::log(cTextCol::red("ERROR! Recipe for " + (itemDataResult ? itemDataResult->getName() : "") +
                                         " ingredient hasnt got relevant skill! Ing=" + ing.mItemData->getName() +
                                         " skill=" + (relatedSkill ? relatedSkill->getName() : "")));
            r->mIngredients.push_back(ing);
        }
    }
    // These are alternatives: a generic craft uses exactly one of them on top of all the fixed
    // ingredients.
    if (itemDataIngredients_ExtraThatsFlexible) {
        for (cItemData* extra : *itemDataIngredients_ExtraThatsFlexible) {
            cRecipeData_Ingredient ing;
            ing.mItemData = extra;
            r->mIngredients_ExtraThatsFlexible.push_back(ing);
        }
    }
    r->mIngredients_PointsBased_ItemCraftType_Priority = itemCraftTypePriorityIn;
    r->mIngredients_PointsBased_PointsRequired = pointsRequiredIn;
    r->mRewardOnMastered = rewardOnMastered;
    return r;
}

cRecipeData* DBRecipe::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= mTotal || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

void DBRecipe::resetAllForTest() {
    mData.clear();
    mTotal = 0;
    mRecipe_FindBestRecipeCriteria = {};
}

void DBRecipe::resetToEmpty_ForNewGame() {
    for (auto& r : mData)
        if (r) r->resetToEmpty_ForNewGame();
}

// Rebuilds the skill's list from the whole table by insertion, so levels 5, 2, 5 come out as 2, 5,
// 5 with the earlier 5 first. The caller has already ruled out a null skill.
void DBRecipe::sortBySkill(cSkillData* skillIn) {
    std::vector<cRecipeData*>& list = skillIn->mRecipeData_SortedBySkillLevel_Optional;
    list.clear();
    list.reserve(static_cast<size_t>(skillIn->mRecipeData_SortedBySkillLevel_Total_AutoCalculated));
    for (auto& r : mData) {
        if (!r || r->mRelatedSkill != skillIn) continue;
        // In front of the first strictly higher level: ascending and stable for equal levels.
        auto at = std::find_if(list.begin(), list.end(),
                               [&](const cRecipeData* o) { return o->mRelatedSkillLevel > r->mRelatedSkillLevel; });
        list.insert(at, r.get());
    }
    skillIn->mRecipeData_SortedBySkillLevel_HasBeenBuilt = true;
}

int DBRecipe::calcTotalRecipesRelatedToSkill(cSkillData* skillIn, std::vector<cRecipeData*>& out) {
    if (!skillIn) return 0;
    if (skillIn->mRecipeData_SortedBySkillLevel_MarkAsEnabled) {
        // The list is reused while the flag stays set, so a row registered after it was built is
        // missing from it.
        if (!skillIn->mRecipeData_SortedBySkillLevel_HasBeenBuilt) sortBySkill(skillIn);
        out = skillIn->mRecipeData_SortedBySkillLevel_Optional;
        return static_cast<int>(out.size());
    }
    std::vector<cRecipeData*> found;
    for (auto& r : mData)
        if (r && r->mRelatedSkill == skillIn) found.push_back(r.get());
    const int count = static_cast<int>(found.size());
    if (count > 0) out = std::move(found);
    return count;
}

// Keeps one winner while walking the table; on a tie the earlier row stays. The winner is also
// left in mRecipe_FindBestRecipeCriteria until the next search. A generic winner, or none at all,
// reports 0 points.
cRecipeData* DBRecipe::findFromItemArrayData(cWindow_Crafting_ItemDataSlots& itemDataSlots, cPlayerData* playerDataIn,
                                             const cSkillData* craftSkillIn, const cSkill* playerSkillIn,
                                             float& pointsCalculatedTotalIn) {
    cRecipe_FindBestRecipeCriteria& best = mRecipe_FindBestRecipeCriteria;
    best = {};
    float bestPoints = 0.0f;
    for (int i = 0; i < mTotal; i++) {
        cRecipeData* r = mData[static_cast<size_t>(i)].get();
        bool matchedType = false;
        float points = 0.0f;
        if (!r->doItemsMatch(itemDataSlots, playerDataIn, craftSkillIn, playerSkillIn, points, matchedType)) continue;
        const cRecipeData* found = best.mRecipeFound;
        bool take = false;
        if (!found) {
            take = true;
        } else if (r->mType == BASETYPE_POINTSBASED) {
            // The candidate's type picks the rule. With a priority-type match in hand, only
            // another match of a higher level replaces it: level 10 gives way to 20. Without one,
            // a match at any level wins, and otherwise the lower level does: 20 gives way to 10.
            if (best.mDoesMatchCraftType)
                take = matchedType && r->mRelatedSkillLevel > found->mRelatedSkillLevel;
            else
                take = matchedType || r->mRelatedSkillLevel < found->mRelatedSkillLevel;
        } else {
            // A recipe the player does not know yet wins over a known one; among unknown ones the
            // lower level, the earlier row on equal levels.
            if (!found->isLocked())
                take = r->isLocked();
            else
                take = r->isLocked() && r->mRelatedSkillLevel < found->mRelatedSkillLevel;
        }
        if (!take) continue;
        best.mRecipeFound = r;
        best.mDoesMatchCraftType = matchedType;
        bestPoints = points;
    }
    pointsCalculatedTotalIn = bestPoints;
    return best.mRecipeFound;
}

bool DBRecipe::powerGem_IsCompatibleWithItem(const cItemData* powerGamIn, const cItem* targetItemIn) {
    if (!powerGamIn || !targetItemIn || !targetItemIn->mItemData || !powerGamIn->mCraftData_CanBeNull) return false;
    const cItemData* target = targetItemIn->mItemData;
    switch (powerGamIn->mCraftData_CanBeNull->mPowerGem_EquipmentApplicationType) {
    case POWERUPGEM__APPLICATION_NONE:
        return false;
    case POWERUPGEM__APPLICATION_WEAPONONLY:
        return target->isWeapon();
    case POWERUPGEM__APPLICATION_ARMOURONLY:
        return !target->isWeapon() && target->isEquipment();
    // POWERUPGEM__APPLICATION_ANY lands here, and so does a value outside the constants.
    default:
        return true;
    }
}

// ---- One recipe ----

bool cRecipeData::isLocked() const {
    // A cheat opens recipes without touching the locks, so their stored state survives; a recipe
    // with no lock counts as open.
    if (cGameSettings::CHEAT_IMMORTAL || cGameSettings::CHEAT_ALLRECIPESUNLOCKED) return false;
    return mLock && mLock->mIsLocked;
}

void cRecipeData::resetToEmpty_ForNewGame() {
    if (mLock) mLock->mIsLocked = mLockedOnNewGame;
    mNumberSuccessfullyCreated = 0;
}

// Looks through the fixed ingredients first, so an item in both lists yields its fixed entry. The
// pointer leads into a vector and is valid until that list changes.
cRecipeData_Ingredient* cRecipeData::findIngredient(const cItemData* itemDataIn) {
    for (auto& ing : mIngredients)
        if (ing.mItemData == itemDataIn) return &ing;
    for (auto& ing : mIngredients_ExtraThatsFlexible)
        if (ing.mItemData == itemDataIn) return &ing;
    return nullptr;
}

bool cRecipeData::isNecessaryIngredient(const cItemData* itemDataIn) const {
    return std::any_of(mIngredients.begin(), mIngredients.end(),
                       [&](const cRecipeData_Ingredient& i) { return i.mItemData == itemDataIn; });
}

bool cRecipeData::isItemInsideExtraIngredients(const cItemData* itemDataIn) const {
    // The null test comes first so that an entry without item data cannot match a null item.
    return itemDataIn && std::any_of(mIngredients_ExtraThatsFlexible.begin(), mIngredients_ExtraThatsFlexible.end(),
                                     [&](const cRecipeData_Ingredient& i) { return i.mItemData == itemDataIn; });
}

std::string cRecipeData::getName() const {
    if (mName.empty()) return mResult ? mResult->getName() : "";
    return "'" + cTextCol::characterName(mName) + "'";
}

std::string cRecipeData::getName_ForJournal() const {
    if (mName.empty()) return mResult ? mResult->getName_NoQuotes_NoColor() : "";
    return mName;
}

// Tests skill, then lock, then ingredients, so a search can open the lock of a recipe whose
// ingredients do not fit. The out values count only when the answer is true, and the quantities
// needed are not compared for a generic recipe.
bool cRecipeData::doItemsMatch(cWindow_Crafting_ItemDataSlots& itemDataSlots, cPlayerData* playerDataIn,
                               const cSkillData* craftSkillIn, const cSkill* playerSkillIn,
                               float& pointsCalculatedTotalIn, bool& wasCraftTypeMatched) {
    if (mRelatedSkill != craftSkillIn) return false;
    if (isLocked()) {
        // Matching is where a recipe becomes known: a met requirement opens the lock for good.
        cEntity* e = playerDataIn ? playerDataIn->mLinkedEntity : nullptr;
        const bool opened = cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked_WithoutReasons(mLock, e);
        // A recipe that stays locked can still match if it may be made while locked;
        // findFromItemArrayData then prefers a generic one over a known one.
        if (!opened && !mCanBeMadeEvenIfIsLocked) return false;
    }
    if (mType == DBRecipe::BASETYPE_POINTSBASED) {
        const float points = cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem_Total(
            itemDataSlots, mIngredients_PointsBased_ItemCraftType_Priority, playerSkillIn, wasCraftTypeMatched);
        if (points < mIngredients_PointsBased_PointsRequired) return false;
        pointsCalculatedTotalIn = points;
        return true;
    }
    if (mType != DBRecipe::BASETYPE_GENERIC) return false;
    wasCraftTypeMatched = true;
    if (mIngredients.empty()) return false;
    // The marks live in the recipe itself and survive from the last call, so they are cleared
    // before each matching.
    for (auto& ing : mIngredients)
        ing.mDoItemsMatch_HasBeenAccountedfor = false;
    size_t counted = 0;
    bool usedExtra = false;
    const int n = std::min(itemDataSlots.mCurrentTotalSlots, static_cast<int>(itemDataSlots.mItemDataSlot.size()));
    for (int s = 0; s < n; s++) {
        const cItemData* item = itemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
        if (!item || item->isCraftingItem_IsBuff()) continue;
        // Each slot ticks off one unmarked ingredient, so a recipe listing an item twice needs it
        // in two slots. For A, A, B the slots A, B count 2 of 3 and fail.
        auto fixed = std::find_if(mIngredients.begin(), mIngredients.end(), [&](const cRecipeData_Ingredient& i) {
            return !i.mDoItemsMatch_HasBeenAccountedfor && i.mItemData == item;
        });
        if (fixed != mIngredients.end()) {
            fixed->mDoItemsMatch_HasBeenAccountedfor = true;
            counted++;
            continue;
        }
        // One leftover item may be a flexible extra; a second one, or an item the recipe does not
        // know, fails the match at once.
        if (mIngredients_ExtraThatsFlexible.empty() || usedExtra || !isItemInsideExtraIngredients(item)) return false;
        usedExtra = true;
    }
    if (counted != mIngredients.size()) return false;
    return mIngredients_ExtraThatsFlexible.empty() || usedExtra;
}
