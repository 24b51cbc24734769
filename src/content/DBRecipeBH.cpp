/*
 * Fills the recipe table and supplies the row builders for alchemy, cooking and smelting.
 * loadDatabase sizes the table and runs the load_ steps in order; the builders here shape their
 * arguments and hand them to cr. The rows share the list of named row pointers, the kept rewards
 * and the tier cursor, so what a row becomes can depend on the rows built before it. The craft
 * skills in DBSkillBH have to be set before the load, because the builders read them as they run.
 */
#include "content/DBRecipeBH.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "content/DBSkillBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "platform/Object.h"
#include "text/cLanguage.h"

namespace {
// The rows' mastery rewards, which the rows only point at.
std::vector<std::unique_ptr<cReward>> keptRewards;
} // namespace

DBRecipeBH::DBRecipeBH() {
    if (!mInstance) mInstance = this;
}

// A second copy destroys its own object and returns before the keep flag, so just the registered
// table is carried across scenes.
void DBRecipeBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBRecipeBH::loadDatabase() {
    setArraySize(900);
    // The crafts in their fixed order: the ids that saves and unlock actions store follow from it.
    load_Alchemy();
    load_Cooking();
    load_Smelting();
    load_Weapons();
    load_Ammunition();
    load_BowsAndCrossbows();
    load_Armour();
    load_MagicWeaving();
    load_Jewellery();
    // The crafting journal lists these three by skill level, the others in table order.
    for (cSkillData* s : {DBSkillBH::rCraft_Cooking, DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_MagicWeaving})
        if (s) s->mRecipeData_SortedBySkillLevel_MarkAsEnabled = true;
    cUtil::log("Database Recipe BH loaded! Total=" + std::to_string(mTotal));
}

void DBRecipeBH::resetAllForTest() {
    DBRecipe::resetAllForTest();
    // The list holds the addresses of the named pointers, so they are set back to null before it
    // is cleared.
    for (cRecipeData** f : mNamedRows)
        *f = nullptr;
    mNamedRows.clear();
    // Rewards go after the base reset, because the rows point at them without owning them.
    keptRewards.clear();
    // Otherwise a reload whose first tier equals the last one used would start further along the
    // run and pick another ingredient list.
    mTierCurrent = -1;
    mTierCurrentCount = 0;
}

// Stores the address of the pointer variable, not of the row, so refIn has to outlive the list, as
// the static members do.
void DBRecipeBH::remember(cRecipeData*& refIn) {
    if (std::find(mNamedRows.begin(), mNamedRows.end(), &refIn) == mNamedRows.end()) mNamedRows.push_back(&refIn);
}

// Takes ownership and returns a plain pointer that stays valid until resetAllForTest: a growing
// vector moves the unique_ptrs, not the rewards they hold.
cReward* DBRecipeBH::keepReward(std::unique_ptr<cReward> rewardIn) {
    keptRewards.push_back(std::move(rewardIn));
    return keptRewards.back().get();
}

// Counts the position inside a run of rows with one tier, from 0. Tiers 2, 2, 2, 5, 2 give
// positions 0, 1, 2, 0, 0, so moving a row can change the ingredients of its neighbours.
void DBRecipeBH::tierCursor_Advance(int tierIn) {
    if (tierIn == mTierCurrent) {
        mTierCurrentCount++;
    } else {
        mTierCurrent = tierIn;
        mTierCurrentCount = 0;
    }
}

void DBRecipeBH::crAlc(cRecipeData*& refIn, int skillLevelIn, float difficultyIn, cItemData* resultIn,
                       int itemCraftTypePriorityIn, float pointsRequiredIn, cReward* rewardIn,
                       const std::vector<cItemData*>* itemDataIngredients,
                       const std::vector<int>* quantityRequirementsIn, bool lockedOnNewGame, cLock* lockOverrideIn) {
    cSkillData* alchemy = DBSkillBH::rCraft_Alchemy;
    // The reward is optional; when given, its name is overwritten, and a missing skill or result
    // leaves its part of the name empty.
    if (rewardIn)
        rewardIn->mName = (alchemy ? alchemy->getName() : std::string()) + " - " +
                          cLanguage::REWARD_NAME_RECIPE_MASTERYOF + " " +
                          (resultIn ? resultIn->getName_NoQuotes() : std::string());
    remember(refIn);
    cr(refIn, alchemy, skillLevelIn, lockOverrideIn, lockedOnNewGame, false, difficultyIn, resultIn,
       itemDataIngredients, quantityRequirementsIn, nullptr, itemCraftTypePriorityIn, pointsRequiredIn, "",
       BASETYPE_POINTSBASED, rewardIn, MASTERY_TOTALNEEDED_ALCHEMY);
}

namespace {
// A generic station row needs both lists, of one length: anything else is a content fault.
bool listsMatch(const std::vector<cItemData*>* items, const std::vector<int>* quantities) {
    // Two empty lists pass, since their lengths are equal; a null list is caught before size() is
    // called on it.
    if (items && quantities && items->size() == quantities->size()) return true;
    cUtil::log(cTextCol::orange("ERRRORRR! recipe ingredient quantities length dont match ingredients length!"));
    return false;
}
} // namespace

void DBRecipeBH::crCooking(cRecipeData*& refIn, int skillLevelIn, float difficultyIn, cItemData* resultIn,
                           const std::vector<cItemData*>* itemDataIngredients,
                           const std::vector<int>* quantityRequirementsIn,
                           const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible, cReward* rewardIn,
                           bool lockedOnNewGame, cLock* lockOverrideIn) {
    // With asserts compiled out the row is skipped: refIn keeps its value and isn't recorded.
    if (!listsMatch(itemDataIngredients, quantityRequirementsIn)) {
        assert(!"malformed cooking row");
        return;
    }
    remember(refIn);
    cr(refIn, DBSkillBH::rCraft_Cooking, skillLevelIn, lockOverrideIn, lockedOnNewGame, true, difficultyIn, resultIn,
       itemDataIngredients, quantityRequirementsIn, itemDataIngredients_ExtraThatsFlexible, 0, 0.0f, "",
       BASETYPE_GENERIC, rewardIn, MASTERY_TOTALNEEDED_COOKING);
}

void DBRecipeBH::crSmelting(cRecipeData*& refIn, int skillLevelIn, float difficultyIn, cItemData* resultIn,
                            const std::vector<cItemData*>* itemDataIngredients,
                            const std::vector<int>* quantityRequirementsIn,
                            const std::vector<cItemData*>* itemDataIngredients_ExtraThatsFlexible, cReward* rewardIn,
                            bool lockedOnNewGame, cLock* lockOverrideIn) {
    if (!listsMatch(itemDataIngredients, quantityRequirementsIn)) {
        assert(!"malformed smelting row");
        return;
    }
    remember(refIn);
    cr(refIn, DBSkillBH::rCraft_Smelting, skillLevelIn, lockOverrideIn, lockedOnNewGame, true, difficultyIn, resultIn,
       itemDataIngredients, quantityRequirementsIn, itemDataIngredients_ExtraThatsFlexible, 0, 0.0f, "",
       BASETYPE_GENERIC, rewardIn, MASTERY_TOTALNEEDED_SMELTING);
}

namespace {
int quantityOf(float q) {
    // The floor comes before the cut to an integer: 0.4 becomes 1, and 6.75 becomes 6.
    return static_cast<int>(std::max(q, 1.0f));
}
} // namespace

void DBRecipeBH::crIngredientsSub(std::vector<cItemData*>& itemRequirements, std::vector<int>& quantityRequirements,
                                  cItemData* i1, float quan1) {
    // Assigning replaces what the lists held, so a caller can reuse them, and both come out with
    // the same length.
    itemRequirements = {i1};
    quantityRequirements = {quantityOf(quan1)};
}

void DBRecipeBH::crIngredientsSub(std::vector<cItemData*>& itemRequirements, std::vector<int>& quantityRequirements,
                                  cItemData* i1, float quan1, cItemData* i2, float quan2) {
    itemRequirements = {i1, i2};
    quantityRequirements = {quantityOf(quan1), quantityOf(quan2)};
}

void DBRecipeBH::crIngredientsSub(std::vector<cItemData*>& itemRequirements, std::vector<int>& quantityRequirements,
                                  cItemData* i1, float quan1, cItemData* i2, float quan2, cItemData* i3, float quan3) {
    itemRequirements = {i1, i2, i3};
    quantityRequirements = {quantityOf(quan1), quantityOf(quan2), quantityOf(quan3)};
}

void DBRecipeBH::crIngredientsSub(std::vector<cItemData*>& itemRequirements, std::vector<int>& quantityRequirements,
                                  cItemData* i1, float quan1, cItemData* i2, float quan2, cItemData* i3, float quan3,
                                  cItemData* i4, float quan4) {
    itemRequirements = {i1, i2, i3, i4};
    quantityRequirements = {quantityOf(quan1), quantityOf(quan2), quantityOf(quan3), quantityOf(quan4)};
}
