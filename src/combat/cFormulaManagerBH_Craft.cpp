/*
 * Works out what ingredient stacks are worth in craft points and how likely a craft attempt is to
 * succeed. The total walks the window's slots and sums the single-stack result, handing the same
 * match flag to each stack. The success chance does not use those points: it comes from the
 * recipe, the player and the caller's multiplier. Nothing is kept between calls.
 */
#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting_ItemDataSlots.h"

float cFormulaManagerBH::calcSkillMult_Generic(const cSkill* skillIn, float minValue) {
    return std::max(minValue, skillIn ? static_cast<float>(skillIn->mLevel) / 100.0f : 0.0f);
}

float cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem(const cItemData_CraftData* d, int64_t quantityIn,
                                                               int priorityCraftTypeIn, const cSkill* skillIn,
                                                               bool& craftTypeMatched) {
    if (!d || d->mCraftBuff > 0) return 0.0f;
    // The level is divided in whole numbers, so the factor rises in steps: level 99 gives 1, 100
    // gives 3 and 250 gives 5.
    const float skillFactor = skillIn ? static_cast<float>(skillIn->mLevel / 100) * 2.0f + 1.0f : 1.0f;
    float points = d->mPotency * static_cast<float>(quantityIn) * 10.0f * skillFactor;
    // The flag is raised here but not lowered, so the caller has to clear it before the first
    // stack.
    if (d->mCraftTypeIndex == priorityCraftTypeIn)
        craftTypeMatched = true;
    else
        points *= 0.32f;
    return points;
}

float cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem_Total(const cWindow_Crafting_ItemDataSlots& slotsIn,
                                                                     int priorityCraftTypeIn, const cSkill* skillIn,
                                                                     bool& craftTypeMatched) {
    float total = 0.0f;
    const int n = std::min<int>(slotsIn.mCurrentTotalSlots, static_cast<int>(slotsIn.mItemDataSlot.size()));
    for (int i = 0; i < n; i++) {
        const cItemData* item = slotsIn.mItemDataSlot[static_cast<size_t>(i)];
        if (!item || !item->mCraftData_CanBeNull) continue;
        total += craft_CalculateCraftPointsBasedOnItem(
            item->mCraftData_CanBeNull.get(),
            slotsIn.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(i)],
            priorityCraftTypeIn, skillIn, craftTypeMatched);
    }
    return total;
}

float cFormulaManagerBH::craft_GetChanceOfSuccess(const cRecipeData* r, cPlayerData* p, float extraMultIn) {
    if (cGameSettings::CHEAT_IMMORTAL) return 1.0f;
    if (!r) return 0.0f;
    float base;
    if (r->isLocked()) {
        if (!r->mCanBeMadeEvenIfIsLocked) return 0.0f;
        base = 0.05f;
    } else {
        base = r->mNumberSuccessfullyCreated > 0 ? 0.13f : 0.09f;
    }
    const cSkill* skill = p ? p->skill_Get(r->mRelatedSkill) : nullptr;
    const float level = skill ? static_cast<float>(skill->mLevel) : 0.0f;
    const int intelligence = p ? std::clamp(p->mAttribute_Total[3], 10, 180) : 10;
    const float craftsmanship = p ? p->mBuff_Ability_CraftmanshipMult : 1.0f;
    // With both multipliers at 1, a first craft (0.09) at difficulty 0.5, level 30 against 20 and
    // intelligence 100 gives 0.09 - 0.2 + 16 / 47 + 0.15, about 0.38. A level below 0.7 of the
    // recipe's adds nothing, but does not subtract.
    const float v = craftsmanship *
                    (base - 0.4f * r->mDifficulty +
                     std::max(0.0f, (level - 0.7f * static_cast<float>(r->mRelatedSkillLevel)) / 47.0f) +
                     static_cast<float>(intelligence - 10) / 180.0f * 0.3f) *
                    extraMultIn;
    return std::clamp(v, 0.0f, 1.0f);
}
