/*
 * Runs timed crafts from a pool of activities, each making a batch unit by unit while the player
 * keeps a cursor inside a band. Setup goes startActivity, then
 * startActivity_SetItemSlot_AddPointsNow for each filled slot, then
 * startActivity_FinishedAllSetup, because each step reads what the one before it stored. On each
 * update updateManual adds progress, lets activityAddOne roll each completed unit and use up
 * ingredients, and moves the cursor. A finished craft stays active and can be found at its station
 * until setActive(false) or a new-game reset releases it.
 */
#include "items/crafting/cRecipeActivity.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "combat/cElementData.h"
#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/DBEquipSlot.h"
#include "items/crafting/DBRecipe.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "platform/Time.h"
#include "rules/cAction.h"

namespace {
// The arrow quiver's id in the slot table: arrows take no unique buffs.
constexpr int EQUIP_SLOT_AMMO_ARROW = 13;
// A second outside the band costs 0.07 of the current unit's chance, so a chance of 0.9 falls to
// 0.55 in five seconds.
constexpr float CHANCE_DRAIN_PER_SECOND = 0.07f;
constexpr float CURSOR_SINK_ACCEL_PER_SECOND = 0.25f;
constexpr float CURSOR_RISE_DECEL_PER_SECOND = 0.5f;
} // namespace

void cRecipeActivityItem::set(cItemData* itemDataIn, int64_t quantityIn, int slotIn) {
    mItemData = itemDataIn;
    mQuantityCurrent = quantityIn;
    if (slotIn >= 0) mIndexInCraftingWindow = slotIn;
}

void cRecipeActivityItem::reset() {
    mItemData = nullptr;
    mQuantityCurrent = 0;
    mIndexInCraftingWindow = 0;
}

// ---- The pool ----

cRecipeActivity* cRecipeActivity::findFree() {
    // Inactive entries are reused first. The entry comes back still inactive, so it must be
    // started before the next call, which would otherwise return the same one.
    for (int i = 0; i < mRecipeActivityContainerTotal; i++)
        if (!mRecipeActivityContainer[static_cast<size_t>(i)]->mIsActive)
            return mRecipeActivityContainer[static_cast<size_t>(i)].get();
    if (mRecipeActivityContainer.capacity() < POOL_START) mRecipeActivityContainer.reserve(POOL_START);
    if (mRecipeActivityContainerTotal >= static_cast<int>(mRecipeActivityContainer.capacity()))
        mRecipeActivityContainer.reserve(mRecipeActivityContainer.capacity() + POOL_GROWTH);
    // After a new-game reset the vector is longer than the total, and its old objects are handed
    // out again before new ones are made.
    if (mRecipeActivityContainerTotal >= static_cast<int>(mRecipeActivityContainer.size()))
        mRecipeActivityContainer.push_back(std::make_unique<cRecipeActivity>());
    return mRecipeActivityContainer[static_cast<size_t>(mRecipeActivityContainerTotal++)].get();
}

cRecipeActivity* cRecipeActivity::findFromMapPosition(const cMapPosition& p) {
    for (int i = 0; i < mRecipeActivityContainerTotal; i++) {
        cRecipeActivity* a = mRecipeActivityContainer[static_cast<size_t>(i)].get();
        // Two maps may have stations at the same tile: the map index tells them apart.
        if (a->mIsActive && a->mMapPosition_Mem.mMapIndex == p.mMapIndex &&
            a->mMapPosition_Mem.isInRange(p, STATION_RANGE_TILES, STATION_RANGE_TILES))
            return a;
    }
    return nullptr;
}

void cRecipeActivity::updateStatic() {
    updateStaticWithDelta(pf::Time::deltaTime());
}

void cRecipeActivity::updateStaticWithDelta(float dtIn) {
    for (int i = 0; i < mRecipeActivityContainerTotal; i++) {
        cRecipeActivity* a = mRecipeActivityContainer[static_cast<size_t>(i)].get();
        if (a->mIsActive) a->updateManual(dtIn);
    }
}

void cRecipeActivity::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mRecipeActivityContainerTotal; i++) {
        cRecipeActivity* a = mRecipeActivityContainer[static_cast<size_t>(i)].get();
        a->mState = STATE_INACTIVE;
        a->mIsActive = false;
        a->mIsCompleteAndNotBeenGUISyncedYet = false;
        a->mSkillExpReward_Base = a->mSkillExpReward_FromAttempts = a->mSkillExpReward_FromAttempts_GivenThroughout = 0;
    }
    mRecipeActivityContainerTotal = 0;
}

void cRecipeActivity::resetAllForTest() {
    mRecipeActivityContainer.clear();
    mRecipeActivityContainerTotal = 0;
}

// Switching on raises only the flag; the rest of the state comes from startActivity. Switching off
// clears the state and experience but leaves recipe, result and ingredients in place.
void cRecipeActivity::setActive(bool valIn) {
    mIsActive = valIn;
    if (valIn) return;
    mIsCompleteAndNotBeenGUISyncedYet = false;
    mState = STATE_INACTIVE;
    mSkillExpReward_Base = mSkillExpReward_FromAttempts = mSkillExpReward_FromAttempts_GivenThroughout = 0;
}

// ---- Setting up ----

cRecipeActivityItem& cRecipeActivity::ingredientRecord(int slotIn) {
    // Growing may move the records, so a reference from an earlier call is not to be held. The
    // list does not shrink here; mTotalIngredientCount says how many records belong to the current
    // craft.
    if (slotIn >= static_cast<int>(mRecipeItem_Ingredients.size()))
        mRecipeItem_Ingredients.resize(static_cast<size_t>(slotIn) + 1);
    return mRecipeItem_Ingredients[static_cast<size_t>(slotIn)];
}

void cRecipeActivity::startActivity(cWindow_Crafting* w, cRecipeData* r, int quantityIn, cPlayerData* p) {
    mState = STATE_CRAFTING;
    mIsActive = true;
    mQuantitySoFar_Int = 0;
    mQuantityFailed = 0;
    mQuantityMax = quantityIn;
    mCurrentOne_Progress = 0.0f;
    mRecipe = r;
    buffs_Reset();
    mSkillExpReward_Base = 80.0f;
    mSkillExpReward_FromAttempts = 0.0f;
    mRecipeItem_Result.mQuantityCurrent = 0;
    mRecipeItem_Result.mItemData = r ? r->mResult : nullptr;
    mTotalIngredientCount = 0;
    mMinigame_CurrentPointsLeft = 0.0f;
    for (cRecipeActivityItem& i : mRecipeItem_Ingredients) {
        i.reset();
        i.mQuantity_NeededPerEach1RecipeItem = 0;
        i.mPointsPerItem_AtTimeOfStartActivity = 0.0f;
        i.mPointsBased_WeakestFoundCheck = false;
    }
    mSourePlayerType_WhoStartedTheCraft = p ? p->mPlayerType : -1;
    if (w) mMapPosition_Mem.set(w->mMapPosition_Source_Mem);
}

float cRecipeActivity::pointsPerItem(const cItemData* itemDataIn, const cSkill* playerSkillIn) const {
    if (!itemDataIn || !itemDataIn->mCraftData_CanBeNull || !mRecipe) return 0.0f;
    bool ignored = false;
    return cFormulaManagerBH::craft_CalculateCraftPointsBasedOnItem(
        itemDataIn->mCraftData_CanBeNull.get(), 1, mRecipe->mIngredients_PointsBased_ItemCraftType_Priority,
        playerSkillIn, ignored);
}

// To be called once per filled slot after startActivity: a second call for the same slot would add
// its points or buff again.
void cRecipeActivity::startActivity_SetItemSlot_AddPointsNow(int slotIn, cItemData* itemDataIn, int64_t quantityIn,
                                                             const cSkill* playerSkillIn) {
    if (!itemDataIn || slotIn < 0) return;
    // The count covers gaps: filling only slot 3 gives 4, and the empty records before it are
    // skipped later for having no item.
    mTotalIngredientCount = std::max(mTotalIngredientCount, slotIn + 1);
    cRecipeActivityItem& rec = ingredientRecord(slotIn);
    rec.set(itemDataIn, quantityIn, slotIn);
    const cItemData_CraftData* craft = itemDataIn->mCraftData_CanBeNull.get();
    // Buff items work on the whole craft and return before the ingredient part, so they add no
    // points.
    if (craft && craft->mCraftBuff > 0) {
        rec.mQuantity_NeededPerEach1RecipeItem = 1;
        const cItemData* result = mRecipe ? mRecipe->mResult : nullptr;
        if (craft->mCraftBuff == DBRecipe::CRAFTBUFF_ELEMENTALBUFF && result) {
            const bool weapon = result->isWeapon();
            const float base =
                weapon ? result->getPhysicalAttackFromBuff_Slow() : result->getPhysicalDefenceFromBuff_Slow();
            buffs_AddUnique(weapon ? cBuff::TYPE_ELEMENTAL_MOD_ATTACK : cBuff::TYPE_ELEMENTAL_MOD_DEFENCE,
                            base * craft->mPotency, craft->mElement_CanBeNull, nullptr);
        } else if (craft->mCraftBuff == DBRecipe::CRAFTBUFF_SUCCESSRATE) {
            mBuff_SuccessRateMult += craft->mPotency;
        } else if (craft->mCraftBuff == DBRecipe::CRAFTBUFF_YIELD) {
            mBuff_YieldDoubleChance += craft->mPotency;
        }
        return;
    }
    if (!mRecipe) return;
    if (mRecipe->mType == DBRecipe::BASETYPE_GENERIC) {
        const cRecipeData_Ingredient* ing = mRecipe->findIngredient(itemDataIn);
        // An item the recipe does not list needs 0 per unit, so activityAddOne leaves its quantity
        // alone.
        rec.mQuantity_NeededPerEach1RecipeItem = ing ? ing->mQuantityNeeded : 0;
    } else {
        rec.mPointsPerItem_AtTimeOfStartActivity = pointsPerItem(itemDataIn, playerSkillIn);
        // Five items worth 4 points each bring 20 points; this pool shrinks by the recipe's
        // requirement with every unit.
        mMinigame_CurrentPointsLeft += rec.mPointsPerItem_AtTimeOfStartActivity * static_cast<float>(quantityIn);
    }
}

// The success multiplier starts at 1 and the yield chance at 0, since slot buffs are added to
// them: two success buffs of 0.1 give 1.2. Old unique buffs stay in the vector past the total, so
// readers must stop at the total.
void cRecipeActivity::buffs_Reset() {
    mBuff_YieldDoubleChance = 0.0f;
    mBuff_SuccessRateMult = 1.0f;
    mBuff_UniqueItemBuffsToGiveItem_Total = 0;
}

void cRecipeActivity::buffs_AddUnique(int buffTypeIn, float amountIn, const cElementData* elementIn,
                                      std::shared_ptr<cAction> actionIn) {
    if (mRecipe && mRecipe->mResult && mRecipe->mResult->mEquipmentSlot == EQUIP_SLOT_AMMO_ARROW) return;
    if (mBuff_UniqueItemBuffsToGiveItem_Total >= static_cast<int>(mBuff_UniqueItemBuffsToGiveItem.size()))
        mBuff_UniqueItemBuffsToGiveItem.resize(mBuff_UniqueItemBuffsToGiveItem.size() + 2);
    mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(mBuff_UniqueItemBuffsToGiveItem_Total++)] =
        cBuff(buffTypeIn, amountIn, elementIn ? elementIn->mIndexInDatabase : 0, std::move(actionIn));
    cUtil::log("Buff amount added =" + std::to_string(amountIn));
}

void cRecipeActivity::recalcChanceOfSuccessAndSkillPerAttempt(cPlayerData* p) {
    mMinigame_BaseChanceOfSuccess =
        std::clamp(cFormulaManagerBH::craft_GetChanceOfSuccess(mRecipe, p, mBuff_SuccessRateMult), 0.0f, 1.0f);
    const float level = mRecipe ? static_cast<float>(mRecipe->mRelatedSkillLevel) : 0.0f;
    // At chance 0.5 and recipe level 9 an attempt is worth 35 + 0.5 * 10 * 10 = 85.
    mSkillExpReward_ExpPerAttemptCalc = 35.0f + mMinigame_BaseChanceOfSuccess * (level + 1.0f) * 10.0f;
}

// Runs last because the chance depends on the success buffs the slots have added.
void cRecipeActivity::startActivity_FinishedAllSetup(cPlayerData* p) {
    recalcChanceOfSuccessAndSkillPerAttempt(p);
    mMinigame_CurrentOneChanceOfSuccessMult = mMinigame_BaseChanceOfSuccess;
    const cSkill* skill = p && mRecipe ? p->skill_Get(mRecipe->mRelatedSkill) : nullptr;
    const float playerLevel = skill ? static_cast<float>(skill->mLevel) : 0.0f;
    const float recipeLevel = mRecipe ? static_cast<float>(mRecipe->mRelatedSkillLevel) : 0.0f;
    // Speed is units per second. Player level 15 and recipe level 10 give (20 * 0.5 - 3) * 0.1 =
    // 0.7; level 1 against 20 would be negative and is held at 0.1, ten seconds a unit. The
    // factors below come after the clamp and can leave its range.
    float speed = std::clamp(((playerLevel + 5.0f) * 0.5f - recipeLevel * 0.3f) * 0.1f, 0.1f, 7.0f);
    if (mRecipe && mRecipe->mResult && !mRecipe->mResult->mDoesStack) speed *= 0.4f;
    if (cGameSettings::CHEAT_IMMORTAL) speed *= 100.0f;
    mMinigame_CraftSpeedMult = speed;
    // A sure craft rests in the good band until the player pushes it.
    const bool sure = mMinigame_BaseChanceOfSuccess >= 1.0f;
    mMinigame_Cursor_MinAmount = sure ? 0.5f : 0.0f;
    mMinigamePercChanger.mCurrent = sure ? 0.5f : PERCCHANGER_STARTING_TARGET;
    mMinigamePercChanger.mTarget = mMinigame_Cursor_MinAmount;
    mMinigamePercChanger.mSpeed = PERCCHANGER_STARTING_SPEED;
    if (mRecipe && mRecipe->mRelatedSkill) cAudioSFX::play(mRecipe->mRelatedSkill->mSFX_StartCraft, 1.0f);
}

// ---- Running ----

void cRecipeActivity::updateManual(float dtIn) {
    if (dtIn <= 0.0f || mState != STATE_CRAFTING) return;
    mCurrentOne_Progress += mMinigame_CraftSpeedMult * dtIn;
    // One long frame can complete several units: progress 0.6 plus 1.6 makes two and keeps 0.2.
    // Only the first uses the chance the cursor has shaped, as activityAddOne restores the base
    // chance.
    while (mCurrentOne_Progress >= 1.0f) {
        mCurrentOne_Progress -= 1.0f;
        activityAddOne();
        if (mQuantitySoFar_Int >= mQuantityMax) {
            activityFinish();
            return;
        }
    }
    const float s =
        mRecipe && mRecipe->mRelatedSkill ? mRecipe->mRelatedSkill->mCrafting_MinigameSparadicBehaviourAmount : 0.0f;
    // At s = 0.5 the factor lies between 0.72 and 1.5. It is drawn again only on the 250 ms tick
    // and kept in between, and the floor of 0 stops a large s from turning the cursor round.
    if (s == 0.0f)
        mMinigame_Cursor_SpeedFluctuationAmount = 1.0f;
    else if (cUtil::isUniversalTimeActiveThisFrame_250ms())
        mMinigame_Cursor_SpeedFluctuationAmount = cUtil::randomFloat(std::max(0.0f, 1.0f - 0.56f * s), 1.0f + s);
    cPercChanger& c = mMinigamePercChanger;
    // The target tells the direction: at the floor value the cursor is sinking and gains speed,
    // otherwise it rises and slows to the starting speed. Exact comparison works because the
    // target is copied from the floor.
    if (c.mTarget == mMinigame_Cursor_MinAmount)
        c.mSpeed += CURSOR_SINK_ACCEL_PER_SECOND * dtIn;
    else if (c.mSpeed > PERCCHANGER_STARTING_SPEED)
        c.mSpeed = std::max(PERCCHANGER_STARTING_SPEED, c.mSpeed - CURSOR_RISE_DECEL_PER_SECOND * dtIn);
    if (c.mCurrent <= mBar_Threshold_TooLow || c.mCurrent >= mBar_Threshold_TooHigh)
        mMinigame_CurrentOneChanceOfSuccessMult =
            std::max(0.0f, mMinigame_CurrentOneChanceOfSuccessMult - CHANCE_DRAIN_PER_SECOND * dtIn);
    const float step = c.mSpeed * mMinigame_Cursor_SpeedFluctuationAmount * dtIn;
    // Having reached the top of a push, the cursor turns back towards the floor at starting speed.
    // The min and max below land exactly on the target, which this equality relies on.
    if (c.mCurrent == c.mTarget) {
        if (c.mTarget != mMinigame_Cursor_MinAmount) {
            c.mTarget = mMinigame_Cursor_MinAmount;
            c.mSpeed = PERCCHANGER_STARTING_SPEED;
        }
    } else if (c.mCurrent < c.mTarget) {
        c.mCurrent = std::min(c.mTarget, c.mCurrent + step);
    } else {
        c.mCurrent = std::max(c.mTarget, c.mCurrent - step);
    }
}

void cRecipeActivity::activityProcessAction() {
    cPercChanger& c = mMinigamePercChanger;
    // Counted from where the cursor is, not from the old target, so quick pushes do not add up: at
    // 0.5 the target becomes 0.7 to 0.9, and at 0.9 it is capped at 1.
    c.mTarget = std::min(1.0f, c.mCurrent + cUtil::randomFloat(0.2f, 0.4f));
    c.mSpeed = PERCCHANGER_GOINGUP_SPEED;
    if (mRecipe && mRecipe->mRelatedSkill)
        cAudioSFX::play(mRecipe->mRelatedSkill->mSFX_UseTool, cUtil::randomFloat(0.6f, 1.0f));
}

void cRecipeActivity::activityAddOne() {
    const bool success = cUtil::randomChance(mMinigame_CurrentOneChanceOfSuccessMult);
    if (success) {
        mRecipeItem_Result.mQuantityCurrent++;
        // A doubled success adds to the result but not to the units made, so a batch of 10 can
        // yield up to 20.
        if (mBuff_YieldDoubleChance > 0.0f && cUtil::randomChance(mBuff_YieldDoubleChance))
            mRecipeItem_Result.mQuantityCurrent++;
    } else {
        mQuantityFailed++;
    }
    const float draw = cUtil::randomFloat(0.9f, 1.1f);
    mSkillExpReward_FromAttempts += (success ? 1.0f : 0.34f) * mSkillExpReward_ExpPerAttemptCalc * draw;
    mMinigame_CurrentOneChanceOfSuccessMult = mMinigame_BaseChanceOfSuccess;
    mQuantitySoFar_Int++;
    // Ingredients are used up on failure as well as success.
    if (mRecipe && mRecipe->mType == DBRecipe::BASETYPE_GENERIC) {
        for (int i = 0; i < mTotalIngredientCount; i++) {
            cRecipeActivityItem& rec = mRecipeItem_Ingredients[static_cast<size_t>(i)];
            if (!rec.mItemData) continue;
            const cItemData_CraftData* craft = rec.mItemData->mCraftData_CanBeNull.get();
            if (craft && craft->isBuff_ThatShouldntBeDepleted()) continue;
            rec.mQuantityCurrent = std::max<int64_t>(0, rec.mQuantityCurrent - rec.mQuantity_NeededPerEach1RecipeItem);
        }
    } else {
        mMinigame_CurrentPointsLeft -= mRecipe ? mRecipe->mIngredients_PointsBased_PointsRequired : 0.0f;
        adjustQuantitiesBasedOnCurrentPointsLeft();
    }
    if (mMinigamePercChanger.mTarget > mMinigamePercChanger.mCurrent)
        mMinigamePercChanger.mSpeed = PERCCHANGER_GOINGUP_SPEED;
}

// Lowers the quantities to fit the points left: each pass takes from one weak ingredient until the
// rest is worth less than those points. It ends because a pass removes at least one item or
// returns.
void cRecipeActivity::adjustQuantitiesBasedOnCurrentPointsLeft() {
    const int priority = mRecipe ? mRecipe->mIngredients_PointsBased_ItemCraftType_Priority : 0;
    while (mTotalIngredientCount > 0) {
        float sum = 0.0f;
        cRecipeActivityItem* candidate = nullptr;
        for (int i = 0; i < mTotalIngredientCount; i++) {
            cRecipeActivityItem& rec = mRecipeItem_Ingredients[static_cast<size_t>(i)];
            rec.mPointsBased_WeakestFoundCheck = false;
            if (!rec.mItemData || rec.mQuantityCurrent < 1) continue;
            const cItemData_CraftData* craft = rec.mItemData->mCraftData_CanBeNull.get();
            if (craft && craft->mCraftBuff > 0) {
                rec.mPointsBased_WeakestFoundCheck = true;
                continue;
            }
            sum += rec.mPointsPerItem_AtTimeOfStartActivity * static_cast<float>(rec.mQuantityCurrent);
            if (!candidate) {
                candidate = &rec;
                continue;
            }
            const cItemData_CraftData* candCraft = candidate->mItemData->mCraftData_CanBeNull.get();
            const bool candPriority = candCraft && candCraft->mCraftTypeIndex == priority;
            const bool recPriority = craft && craft->mCraftTypeIndex == priority;
            // A candidate of the priority craft type is not displaced by an item of another type,
            // even a weaker one; otherwise fewer points per item wins, the earlier slot on a tie.
            if (candPriority && !recPriority) continue;
            if (rec.mPointsPerItem_AtTimeOfStartActivity < candidate->mPointsPerItem_AtTimeOfStartActivity)
                candidate = &rec;
        }
        if (!candidate || sum < mMinigame_CurrentPointsLeft) return;
        candidate->mPointsBased_WeakestFoundCheck = true;
        const float per = candidate->mPointsPerItem_AtTimeOfStartActivity;
        // Five items of 4 points with 14 points left: the sum is 20, floor(6 / 4) + 1 = 2 go, and
        // 3 items worth 12 remain. Without the + 1 a sum equal to the points left would drop
        // nothing and loop for ever. Items worth 0 all go at once, which avoids dividing by zero.
        const int64_t drop = per > 0.0f
                                 ? static_cast<int64_t>(std::floor((sum - mMinigame_CurrentPointsLeft) / per)) + 1
                                 : candidate->mQuantityCurrent;
        candidate->mQuantityCurrent = std::max<int64_t>(0, candidate->mQuantityCurrent - drop);
    }
}

void cRecipeActivity::activityFinish() {
    mIsCompleteAndNotBeenGUISyncedYet = true;
    mState = STATE_FINISHED;
}

// Keeps the finished results and the experience from attempts but gives up the base experience and
// the part-done unit, whose ingredients were not yet taken.
void cRecipeActivity::activityCancel() {
    activityFinish();
    mCurrentOne_Progress = 0.0f;
    mSkillExpReward_Base = 0.0f;
}
