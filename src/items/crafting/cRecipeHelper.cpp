/*
 * Fills the crafting window's slots for a chosen recipe, works out how many items the player can
 * make, and fixes how much of each slot a craft will use. The functions share the window's item
 * slots: the first writes kinds into them, the second reads them against the inventory, and the
 * third turns them into baked quantities and button displays. Each splits on the recipe type,
 * generic (a listed set of kinds) or points-based (slots that add up to a points total). For
 * points-based recipes the last step reads per-slot quantities held in the same slot data, so
 * those must be filled before it runs.
 */
#include "items/crafting/cRecipeHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
constexpr int MAX_CRAFTABLE = 999;

bool isBooster(const cItemData* d) {
    return d && d->isCraftingItem_IsBuff();
}

bool isElementalBooster(const cItemData* d) {
    return d && d->mCraftData_CanBeNull && d->mCraftData_CanBeNull->mCraftBuff == DBRecipe::CRAFTBUFF_ELEMENTALBUFF;
}

bool isRequiredExtra(const cItemData* d) {
    return d && d->mCraftData_CanBeNull &&
           d->mCraftData_CanBeNull->mCraftBuff == DBRecipe::CRAFTBUFF_EXTRAINGREDIENTTHATISREQUIRED;
}

// Kinds are compared by pointer, and flexible extras don't count as fixed. The callers use this to
// tell an elemental item used as plain material from one added as a booster.
bool isFixedIngredient(const cRecipeData* r, const cItemData* d) {
    for (const cRecipeData_Ingredient& ing : r->mIngredients)
        if (ing.mItemData == d) return true;
    return false;
}

// Takes the smaller of the open slot count and the array size, so that every index below the
// result is valid for slotKind, which does no bounds check itself. A null kind means an empty
// slot.
int slotCount(const cWindow_Crafting* w) {
    return std::min(w->mItemDataSlots.mCurrentTotalSlots, static_cast<int>(w->mItemDataSlots.mItemDataSlot.size()));
}

cItemData* slotKind(const cWindow_Crafting* w, int s) {
    return w->mItemDataSlots.mItemDataSlot[static_cast<size_t>(s)];
}

// The slot button shows a kind with a quantity, with no quantity, or nothing.
void show(cWindow_Crafting* w, int s, cItemData* d, int64_t quantityIn, bool blank, bool enough) {
    if (cGUIButton_InvSlot* b = w->getInvSlotButtonSafe(s)) b->setFromItemData_Crafting(d, quantityIn, blank, enough);
}
} // namespace

// A generic recipe has its slots rebuilt from scratch: fixed ingredients in list order, then one
// extra, then a booster. A points-based recipe keeps the player's fitting choices, clears the rest
// and fills the gaps from the inventory.
void cRecipeHelper::autoPickItems_FromRecipe(cInventory* inv, cWindow_Crafting* w, cRecipeData* r) {
    if (!w || !r) return;
    const int n = slotCount(w);
    if (r->mType == DBRecipe::BASETYPE_GENERIC) {
        // The booster has to be read before resetAllItemData wipes the slots. With several
        // boosters present, the one in the highest slot is kept.
        cItemData* booster = nullptr;
        for (int s = 0; s < n; s++)
            if (isBooster(slotKind(w, s))) booster = slotKind(w, s);
        w->resetAllItemData();
        int next = 0;
        for (const cRecipeData_Ingredient& ing : r->mIngredients)
            w->setItemSlot_Final(next++, ing.mItemData, false, true);
        const bool hasExtras = !r->mIngredients_ExtraThatsFlexible.empty();
        bool heldExtra = false;
        for (size_t i = 0; i < r->mIngredients_ExtraThatsFlexible.size(); i++) {
            cItemData* e = r->mIngredients_ExtraThatsFlexible[i].mItemData;
            if (inv && inv->findFirstItemWithItemData(e)) {
                w->setItemSlot_Final(next, e, false, true);
                heldExtra = true;
                break;
            }
            // The first of the list stands in until a held one is found.
            if (i == 0) w->setItemSlot_Final(next, e, false, true);
        }
        // next still points at the extra's slot, since the loop above doesn't advance it. With two
        // fixed ingredients and a held extra in slot 2, the booster goes into slot 3.
        if (booster && inv && inv->findFirstItemWithItemData(booster))
            w->setItemSlot_Final(heldExtra ? next + 1 : next, booster, false, true);
        (void)hasExtras;
        return;
    }
    if (r->mType != DBRecipe::BASETYPE_POINTSBASED) return;
    // Stays null when the recipe doesn't insist on an extra; slotted extras are then judged by the
    // same craft type and skill test as other kinds.
    cItemData* extra = nullptr;
    if (r->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired && !r->mIngredients_ExtraThatsFlexible.empty()) {
        for (int s = 0; s < n; s++) {
            cItemData* d = slotKind(w, s);
            if (!d || !r->isItemInsideExtraIngredients(d)) continue;
            // One extra kind is enough, so the first found stays and the later ones give up their
            // slots to point-bearing items.
            if (!extra)
                extra = d;
            else
                w->setItemSlot_Final(s, nullptr, false, false);
        }
        if (!extra) {
            // Searched from the back, so the held extra latest in the list wins, unlike the
            // generic branch, which takes the earliest.
            for (auto it = r->mIngredients_ExtraThatsFlexible.rbegin(); it != r->mIngredients_ExtraThatsFlexible.rend();
                 ++it) {
                if (!inv || !inv->findFirstItemWithItemData(it->mItemData)) continue;
                extra = it->mItemData;
                const int empty = w->mItemDataSlots.getNextEmptySlotIndex();
                // With no empty slot left, the extra replaces whatever is in slot 0, because the
                // recipe can't be made without one.
                w->setItemSlot_Final(empty >= 0 ? empty : 0, extra, false, true);
                break;
            }
        }
    }
    const int priority = r->mIngredients_PointsBased_ItemCraftType_Priority;
    for (int s = 0; s < n; s++) {
        cItemData* d = slotKind(w, s);
        if (!d || d == extra) continue;
        const cItemData_CraftData* c = d->mCraftData_CanBeNull.get();
        const bool priorityType = c && c->mCraftTypeIndex == priority;
        const bool relevant = c && c->hasSkill(r->mRelatedSkill);
        // A kind stays if it has the priority craft type or lists the recipe's skill; one without
        // craft data fails both tests.
        if (!priorityType && !relevant) w->setItemSlot_Final(s, nullptr, false, false);
    }
    if (!inv) return;
    for (int i = 0; i < inv->mTotalInArray; i++) {
        const int empty = w->mItemDataSlots.getNextEmptySlotIndex();
        if (empty < 0) break;
        cItem* it = inv->mItem[static_cast<size_t>(i)].get();
        if (!it->mPooled_IsActive || !it->mItemData || !it->mItemData->mCraftData_CanBeNull) continue;
        if (it->mItemData->mCraftData_CanBeNull->mCraftTypeIndex != priority) continue;
        // Slots hold kinds, not stacks, so a second stack of a kind already placed must not take
        // another slot.
        if (w->mItemDataSlots.getSlotIndexFromItemData(it->mItemData) >= 0) continue;
        w->setItemSlot_Final(empty, it->mItemData, false, true);
    }
}

// Returns 0 when an argument is missing, a needed kind isn't slotted or the recipe type is neither
// of the two handled. The points argument matters only to points-based recipes.
int cRecipeHelper::calcMaxQuantityCraftable(cRecipeData* r, cInventory* inv, float points, cWindow_Crafting* w) {
    if (!inv || !r || !w) return 0;
    const auto& slots = w->mItemDataSlots.mItemDataSlot;
    auto inSlot = [&](const cItemData* d) { return std::find(slots.begin(), slots.end(), d) != slots.end(); };
    if (r->mType == DBRecipe::BASETYPE_GENERIC) {
        int64_t candidate = INT64_MAX;
        for (const cRecipeData_Ingredient& ing : r->mIngredients) {
            if (!inSlot(ing.mItemData)) return 0;
            // The scarcest ingredient sets the limit: holding 9 and 7 with needs of 2 and 3 gives
            // 4 and 2, so 2 items. The max with 1 prevents a division by zero.
            candidate = std::min(candidate, inv->getQuantity(ing.mItemData) / std::max(1, ing.mQuantityNeeded));
        }
        if (!r->mIngredients_ExtraThatsFlexible.empty()) {
            int64_t extraCount = -1;
            for (const cRecipeData_Ingredient& e : r->mIngredients_ExtraThatsFlexible) {
                if (!inSlot(e.mItemData)) continue;
                const int64_t held = inv->getQuantity(e.mItemData);
                if (held < 1) continue;
                // Only the first listed extra that is both slotted and held counts; amounts of
                // different extras aren't added together.
                extraCount = held;
                break;
            }
            if (extraCount < 0) return 0;
            candidate = std::min(candidate, extraCount);
        }
        // Still at the starting value means the recipe lists no ingredients at all, which must
        // give 0 and not a huge count.
        if (candidate == INT64_MAX) candidate = 0;
        // Leaving here, before the booster check, keeps an elemental booster from turning 0 into
        // 1.
        if (candidate <= 0) return static_cast<int>(std::max<int64_t>(candidate, INT32_MIN));
        // An elemental booster lends its element to a single item.
        for (cItemData* d : slots)
            if (isElementalBooster(d) && !isFixedIngredient(r, d)) return 1;
        return static_cast<int>(std::min<int64_t>(candidate, MAX_CRAFTABLE));
    }
    if (r->mType != DBRecipe::BASETYPE_POINTSBASED) return 0;
    int64_t extraCount = 0;
    bool elemental = false;
    bool priorityFound = false;
    for (cItemData* d : slots) {
        if (!d) continue;
        const cItemData_CraftData* c = d->mCraftData_CanBeNull.get();
        if (isRequiredExtra(d)) {
            if (r->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired) extraCount += inv->getQuantity(d);
            // Required extras are skipped before the priority test, so they can't stand in for the
            // priority craft type that the recipe must have.
            continue;
        }
        if (!c) continue;
        if (isElementalBooster(d) && !isFixedIngredient(r, d)) elemental = true;
        if (c->mCraftTypeIndex == r->mIngredients_PointsBased_ItemCraftType_Priority) priorityFound = true;
    }
    if (!priorityFound) return 0;
    const float required = r->mIngredients_PointsBased_PointsRequired;
    // 25 points at 10 per item give 2. The check on required avoids dividing by zero.
    int result = elemental ? 1 : (required > 0 ? static_cast<int>(std::floor(points / required)) : 0);
    if (r->mExtraIngredientsThatsFlexible_AtLeastOneIsRequired) {
        const int64_t byExtra = std::min<int64_t>(extraCount, 9999);
        cUtil::log("NormalQuan = " + std::to_string(result) + ", quanByExtraIngredients=" + std::to_string(byExtra));
        // Each item needs one extra, so 2 items' worth of points with a single extra gives 1.
        result = static_cast<int>(std::min<int64_t>(result, byExtra));
    }
    return result;
}

// Sets the baked quantity of each open slot and refreshes its button. atLeastOneItem is decided
// first, so it is valid even without a recipe and still counts kinds that are cleared further
// down.
void cRecipeHelper::sync_EnsureHasRightAmountOfIngredients(cWindow_Crafting* w, cRecipeData* r, bool canCraft,
                                                           bool& atLeastOneItem) {
    atLeastOneItem = false;
    if (!w) return;
    const int n = slotCount(w);
    auto& slots = w->mItemDataSlots;
    cEntity* e = w->getControlledEntity();
    cInventory* inv = e ? e->mInventory : nullptr;
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    for (int s = 0; s < n; s++)
        if (slotKind(w, s)) atLeastOneItem = true;
    if (!r) return;
    const int64_t quantity = w->mCurrentRequestedQuantity;
    if (r->mType == DBRecipe::BASETYPE_POINTSBASED) {
        // The total for the whole request, which then runs down slot by slot. For 30 points, slot
        // 0 with 5 items of 4 points is used up and leaves 10; slot 1 with 8 items of 3 points
        // gives 4 and leaves -2, so later ordinary slots bake 0.
        double required = static_cast<double>(r->mIngredients_PointsBased_PointsRequired) * double(quantity);
        cUtil::log("required points = " + std::to_string(required));
        const cSkill* skill = pd ? pd->skill_Get(w->mCraftSkill) : nullptr;
        for (int s = 0; s < n; s++) {
            int64_t& baked = slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)];
            // Cleared before any early continue, so a skipped slot can't carry over an amount from
            // an earlier sync.
            baked = 0;
            cItemData* d = slotKind(w, s);
            if (!d) {
                show(w, s, nullptr, 0, true, true);
                continue;
            }
            if (!canCraft) {
                show(w, s, d, 0, true, true);
                continue;
            }
            // One booster serves the whole request and pays no points. It is tested before the
            // remaining points, so it is still used when earlier slots have covered them.
            if (isBooster(d)) {
                baked = 1;
                show(w, s, d, 1, false, true);
                continue;
            }
            if (required <= 0) {
                show(w, s, d, 0, false, true);
                continue;
            }
            bool matched = false;
            const float p = cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem(
                d->mCraftData_CanBeNull.get(), 1, r->mIngredients_PointsBased_ItemCraftType_Priority, skill, matched);
            // The quantity this slot may contribute, computed beforehand. Despite its name, it
            // also limits what is baked below.
            int64_t& h = slots.mCalculatedQuantitiesTemp_UseForCalculatingMaxQuantityOnly[static_cast<size_t>(s)];
            // Negative points mark a kind that can't serve this recipe, so its slot is emptied as
            // well as its quantity.
            if (p < 0) {
                h = 0;
                w->setItemSlot_Final(s, nullptr, false, false);
                show(w, s, nullptr, 0, true, true);
                continue;
            }
            if (double(p) * double(h) > required) {
                // One item past the whole number the points ask for, so a fraction left over is covered too.
                const int64_t need = static_cast<int64_t>(std::floor(required / double(p))) + 1;
                const int64_t take = std::min(h, need);
                baked = take;
                show(w, s, d, take, false, true);
                required -= double(p) * double(take);
            } else {
                baked = h;
                show(w, s, d, h, false, true);
                required -= double(p) * double(h);
            }
        }
        return;
    }
    for (int s = 0; s < n; s++) {
        int64_t& baked = slots.mJustBeforeCraft_BakedQuantitiesToUseForCrafting[static_cast<size_t>(s)];
        baked = 0;
        cItemData* d = slotKind(w, s);
        if (!d) {
            show(w, s, nullptr, 0, true, true);
            continue;
        }
        if (!canCraft) {
            show(w, s, d, 0, true, true);
            continue;
        }
        // Checked before the booster case, so a booster that is also a listed ingredient is used
        // in full: 3 items needing 2 each bake 6. Holding too few only changes the enough flag,
        // not the baked amount.
        if (const cRecipeData_Ingredient* ing = r->findIngredient(d)) {
            baked = quantity * ing->mQuantityNeeded;
            show(w, s, d, baked, false, !inv || inv->getQuantity(d) >= baked);
        } else if (isBooster(d)) {
            baked = 1;
            show(w, s, d, 1, false, inv && inv->getQuantity(d) > 0);
        } else {
            show(w, s, nullptr, 0, true, true);
        }
    }
}
