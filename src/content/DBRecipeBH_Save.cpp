// The recipe block of the save file: recipe progress and the crafts running at stations.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/DBRecipeBH.h"
#include "core/cPrefetch.h"
#include "core/cUtil.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "story/cLock.h"

namespace {
// A count read from the save is damage when it is negative or claims more records than bytes
// remain (each takes at least one byte): it fails the block before anything is sized by it.
void checkCount(int32_t countIn, const pf::BinaryReader& reader) {
    // Equality passes: with 5 bytes left a count of 5 is accepted and 6 throws, and zero always
    // passes. The exception is a std::runtime_error, so parseFromSaveString_ turns it into a false
    // return.
    if (countIn < 0 || static_cast<uint64_t>(countIn) > reader.remaining())
        throw std::runtime_error("count beyond the block");
}

// Thrown when the stream runs out inside a craft's ingredient list. It carries nothing and does
// not derive from std::exception, so the handler for damage cannot swallow it: this ending makes
// parseFromSaveString_ return true and keep what was read, while a std::exception makes it return
// false.
struct EndOfBlock {};
} // namespace

// Writes a lone false flag for an empty slot, or a true flag and six fields in the order
// parseFromSaveString_Item reads them. The item kind is stored as its row index, so reordering the
// item table changes what existing saves point at.
void DBRecipeBH::toSaveString_Item(const cRecipeActivityItem* item, pf::BinaryWriter& w) {
    if (!item || !item->mItemData) {
        w.writeBool(false);
        return;
    }
    w.writeBool(true);
    w.writeInt32(item->mItemData->mIndexInDatabase);
    w.writeInt64(item->mQuantityCurrent);
    w.writeInt64(item->mQuantity_NeededPerEach1RecipeItem);
    w.writeInt32(item->mIndexInCraftingWindow);
    w.writeFloat(item->mPointsPerItem_AtTimeOfStartActivity);
    w.writeBool(item->mPointsBased_WeakestFoundCheck);
}

// Fills the item only when a record is present. A false return, or the stream ending before the
// row index, leaves it as it was passed in, so both callers hand over a freshly reset item and
// ignore the result. Saves below version 14 have no leading flag; reading one there would shift
// every field after it.
bool DBRecipeBH::parseFromSaveString_Item(cRecipeActivityItem& item, pf::BinaryReader& r, int vNum) {
    if (vNum >= 14) {
        const bool valid = r.readBool();
        cUtil::log(std::string("isItemValid = ") + (valid ? "True" : "False"));
        if (!valid) return false;
    }
    if (r.atEnd()) {
        cUtil::log("EOF");
        return true;
    }
    const int32_t id = r.readInt32();
    if (id < 0 || id >= static_cast<int32_t>(DBItem::mData.size()))
        throw std::runtime_error("item row outside the table");
    item.mItemData = DBItem::getSafe(id);
    item.mQuantityCurrent = r.readInt64();
    item.mQuantity_NeededPerEach1RecipeItem = r.readInt64();
    item.mIndexInCraftingWindow = r.readInt32();
    item.mPointsPerItem_AtTimeOfStartActivity = r.readFloat();
    item.mPointsBased_WeakestFoundCheck = r.readBool();
    return true;
}

void DBRecipeBH::toSaveString(pf::BinaryWriter& w) {
    w.writeInt32(mTotal);
    for (int i = 0; i < mTotal; i++) {
        // Each row is prefetched in two steps, because its mLock pointer must be loaded before the
        // lock it points at can be requested. If ROWS_AHEAD were 4, at i = 10 the pass asks for
        // row 18's own fields and for the lock of row 14, whose fields were asked for at i = 6.
        // The bounds tests keep get() inside the table near the end.
        if (i + 2 * cPrefetch::ROWS_AHEAD < mTotal) {
            const cRecipeData* ahead = get(i + 2 * cPrefetch::ROWS_AHEAD);
            cPrefetch::forRead(&ahead->mLock);
            cPrefetch::forRead(&ahead->mNumberSuccessfullyCreated);
        }
        if (i + cPrefetch::ROWS_AHEAD < mTotal) cPrefetch::forRead(get(i + cPrefetch::ROWS_AHEAD)->mLock);
        const cRecipeData* row = get(i);
        w.writeBool(row->mLock && row->mLock->mIsLocked);
        w.writeInt32(row->mNumberSuccessfullyCreated);
    }
    int active = 0;
    for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++)
        active += cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)]->mIsActive;
    w.writeInt32(active);
    for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++) {
        const cRecipeActivity& a = *cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)];
        if (!a.mIsActive) continue;
        w.writeInt32(a.mState);
        w.writeBool(a.mIsCompleteAndNotBeenGUISyncedYet);
        a.mMapPosition_Mem.toSaveString(w);
        w.writeInt32(a.mQuantitySoFar_Int);
        w.writeInt32(a.mQuantityMax);
        w.writeInt32(a.mSourePlayerType_WhoStartedTheCraft);
        w.writeFloat(a.mCurrentOne_Progress);
        w.writeInt32(a.mRecipe ? a.mRecipe->mIndexInDatabase : -1);
        for (float v :
             {a.mBar_Threshold_TooLow, a.mBar_Threshold_TooHigh, a.mMinigamePercChanger.mCurrent,
              a.mMinigamePercChanger.mTarget, a.mMinigame_BaseChanceOfSuccess,
              a.mMinigame_CurrentOneChanceOfSuccessMult, a.mMinigame_CraftSpeedMult, a.mMinigame_Cursor_MinAmount,
              a.mMinigame_CurrentPointsLeft, a.mMinigame_Cursor_SpeedFluctuationAmount, a.mSkillExpReward_Base,
              a.mSkillExpReward_FromAttempts, a.mSkillExpReward_FromAttempts_GivenThroughout,
              a.mSkillExpReward_ExpPerAttemptCalc, a.mBuff_YieldDoubleChance, a.mBuff_SuccessRateMult})
            w.writeFloat(v);
        // This value is written a second time, and the reader takes both. Dropping it on one side
        // alone would shift every field after it.
        w.writeInt32(a.mSourePlayerType_WhoStartedTheCraft);
        toSaveString_Item(&a.mRecipeItem_Result, w);
        w.writeInt32(a.mTotalIngredientCount);
        for (int j = 0; j < a.mTotalIngredientCount; j++)
            toSaveString_Item(&a.mRecipeItem_Ingredients[static_cast<size_t>(j)], w);
        w.writeInt32(a.mBuff_UniqueItemBuffsToGiveItem_Total);
        for (int j = 0; j < a.mBuff_UniqueItemBuffsToGiveItem_Total; j++)
            a.mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(j)].toSaveString(w);
    }
}

// Restores the rows first, then puts each saved craft into a pool entry from findFree(). Values
// are stored as they are read, so a false return can leave some rows and crafts already changed.
bool DBRecipeBH::parseFromSaveString_(pf::BinaryReader& r, int vNum) {
    try {
        const int32_t n = r.readInt32();
        cUtil::log("Recipe Total=" + std::to_string(n) + ", expected=" + std::to_string(mTotal));
        // A shorter saved table is accepted: with 100 rows saved and mTotal at 120, rows 100 to
        // 119 keep their present values. A longer one is refused, since there is no row to take
        // the extra entries.
        if (n < 0 || n > mTotal) return false;
        for (int32_t i = 0; i < n; i++) {
            cRecipeData* row = get(i);
            const bool locked = r.readBool();
            if (row->mLock) row->mLock->mIsLocked = locked;
            row->mNumberSuccessfullyCreated = r.readInt32();
        }
        const int32_t count = r.readInt32();
        cUtil::log("Total recipe activity =" + std::to_string(count));
        checkCount(count, r);
        for (int32_t k = 0; k < count; k++) {
            cRecipeActivity* a = cRecipeActivity::findFree();
            a->setActive(true);
            a->mState = r.readInt32();
            a->mIsCompleteAndNotBeenGUISyncedYet = r.readBool();
            a->mMapPosition_Mem.parseFromSaveString_(r);
            a->mQuantitySoFar_Int = r.readInt32();
            a->mQuantityMax = r.readInt32();
            a->mSourePlayerType_WhoStartedTheCraft = r.readInt32();
            a->mCurrentOne_Progress = r.readFloat();
            // A craft of a recipe the table does not have cannot go on: the block fails.
            cRecipeData* recipe = getSafe(r.readInt32());
            if (!recipe) throw std::runtime_error("recipe row outside the table");
            a->mRecipe = recipe;
            cUtil::log("RecipeActivity rdata=" + recipe->getName());
            for (float* v :
                 {&a->mBar_Threshold_TooLow, &a->mBar_Threshold_TooHigh, &a->mMinigamePercChanger.mCurrent,
                  &a->mMinigamePercChanger.mTarget, &a->mMinigame_BaseChanceOfSuccess,
                  &a->mMinigame_CurrentOneChanceOfSuccessMult, &a->mMinigame_CraftSpeedMult,
                  &a->mMinigame_Cursor_MinAmount, &a->mMinigame_CurrentPointsLeft,
                  &a->mMinigame_Cursor_SpeedFluctuationAmount, &a->mSkillExpReward_Base,
                  &a->mSkillExpReward_FromAttempts, &a->mSkillExpReward_FromAttempts_GivenThroughout,
                  &a->mSkillExpReward_ExpPerAttemptCalc, &a->mBuff_YieldDoubleChance, &a->mBuff_SuccessRateMult})
                *v = r.readFloat();
            a->mSourePlayerType_WhoStartedTheCraft = r.readInt32();
            // The pooled entry may hold an earlier craft's result: a record saying "none" must not revive it.
            a->mRecipeItem_Result = cRecipeActivityItem();
            parseFromSaveString_Item(a->mRecipeItem_Result, r, vNum);
            const int32_t ingredients = r.readInt32();
            // Only a negative count is refused here, unlike the buff count below, because a list
            // cut short is accepted. With 10 ingredients claimed and only four one-byte empty
            // records left, room is 4, all four are read and the total becomes 4.
            if (ingredients < 0) throw std::runtime_error("negative ingredient count");
            a->mTotalIngredientCount = ingredients;
            cUtil::log("Total ingredients = " + std::to_string(ingredients) +
                       ", len=" + std::to_string(a->mRecipeItem_Ingredients.size()) + " vNum= " + std::to_string(vNum));
            // Crafts hold a record per crafting slot and grow to fit, so the list grows here too; no
            // further than the bytes left, since every record takes one and the stream's end stops the list.
            const size_t room = std::min(static_cast<size_t>(ingredients), static_cast<size_t>(r.remaining()));
            if (a->mRecipeItem_Ingredients.size() < room) a->mRecipeItem_Ingredients.resize(room);
            // A save cut inside the list keeps the records read, and counts only those, so every
            // entry below the count is one that was read.
            for (int32_t i = 0; i < ingredients; i++) {
                if (r.atEnd()) {
                    a->mTotalIngredientCount = i;
                    throw EndOfBlock{};
                }
                if (static_cast<size_t>(i) >= a->mRecipeItem_Ingredients.size())
                    throw std::runtime_error("more ingredients than the block holds");
                a->mRecipeItem_Ingredients[static_cast<size_t>(i)] = cRecipeActivityItem();
                parseFromSaveString_Item(a->mRecipeItem_Ingredients[static_cast<size_t>(i)], r, vNum);
                // Checked after each record too, so a stream that ends right after the last
                // ingredient is an accepted end and not a missing buff count: with 3 ingredients,
                // the total is set to i + 1 = 3. The throw also leaves the outer loop, so no later
                // craft is read.
                if (r.atEnd()) {
                    a->mTotalIngredientCount = i + 1;
                    throw EndOfBlock{};
                }
            }
            const int32_t buffs = r.readInt32();
            checkCount(buffs, r);
            a->mBuff_UniqueItemBuffsToGiveItem_Total = buffs;
            cUtil::log("r.mBuff_UniqueItemBuffsToGiveItem_Total = " + std::to_string(buffs) +
                       ", len=" + std::to_string(a->mBuff_UniqueItemBuffsToGiveItem.size()));
            // The list only grows. For 3 buffs in a list of 2 it becomes 4 long, one entry more
            // than the loop fills; entries past the total are not part of the craft, as the save
            // loop stops at the total.
            if (static_cast<int32_t>(a->mBuff_UniqueItemBuffsToGiveItem.size()) < buffs)
                a->mBuff_UniqueItemBuffsToGiveItem.resize(static_cast<size_t>(buffs) + 1);
            for (int32_t i = 0; i < buffs; i++) {
                a->mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(i)] = cBuff();
                if (!a->mBuff_UniqueItemBuffsToGiveItem[static_cast<size_t>(i)].parseFromString(r)) return false;
            }
        }
        return true;
    } catch (const EndOfBlock&) {
        cUtil::log("EOF");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
