/*
 * Saves recipe rows and running crafts with DBRecipeBH::toSaveString, resets the game state and
 * reads the bytes back with parseFromSaveString_ under a given version number. The fixture makes
 * two cooking recipes, running() fills a pooled cRecipeActivity, and save() turns the current
 * state into bytes. Recipe rows and the activity pool are static state, so the loading tests call
 * newGame() between writing and reading. Some tests patch or cut the bytes at computed offsets, so
 * they depend on the exact field order and widths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemsFixture.h"
#include "content/DBRecipeBH.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "story/cLock.h"
#include "support/LogCapture.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;

class RecipeSave : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the log capture and the item world
    // exist before kind() makes meat and stew.
    testsupport::LogCapture log;
    ItemWorld world;
    cItemData* meat = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Meat");
    cItemData* stew = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Stew");
    cRecipeData* first = nullptr;
    cRecipeData* second = nullptr;

    void SetUp() override {
        const std::vector<cItemData*> ings{meat};
        const std::vector<int> two{2};
        // The flag after the null pointer decides the state in a new game: first is locked again,
        // second stays open. The order of the two calls is also the order of the rows in the save.
        R::cr(first, DBSkillBH::rCraft_Cooking, 3, nullptr, true, true, 0, stew, &ings, &two, nullptr, 0, 0, "",
              R::BASETYPE_GENERIC, nullptr, 50);
        R::cr(second, DBSkillBH::rCraft_Cooking, 1, nullptr, false, true, 0, stew, &ings, &two, nullptr, 0, 0, "",
              R::BASETYPE_GENERIC, nullptr, 50);
    }
    // A craft at a station: an empty slot between two filled ones, and five buffs.
    cRecipeActivity* running(float x, int mapIndex, int state) {
        // findFree() returns a pool entry and setActive(true) marks it as taken, so a second call
        // of running() gets another entry.
        cRecipeActivity* a = cRecipeActivity::findFree();
        a->setActive(true);
        a->mState = state;
        a->mIsCompleteAndNotBeenGUISyncedYet = state == cRecipeActivity::STATE_FINISHED;
        a->mMapPosition_Mem.set(x, 2.5f, mapIndex);
        a->mRecipe = second;
        a->mQuantityMax = 7;
        a->mQuantitySoFar_Int = 3;
        a->mMinigame_CraftSpeedMult = 0.45f;
        a->mSourePlayerType_WhoStartedTheCraft = 2;
        a->mRecipeItem_Result.set(stew, 2, -1);
        // The count includes the empty slot: slots 0, 1 and 2 hold 8 meat, nothing and 1 meat, so
        // it is 3. With a count of 2 the last slot would lie outside the craft.
        a->mTotalIngredientCount = 3;
        a->mRecipeItem_Ingredients[0].set(meat, 8, 0);
        a->mRecipeItem_Ingredients[0].mQuantity_NeededPerEach1RecipeItem = 2;
        a->mRecipeItem_Ingredients[1].reset();
        a->mRecipeItem_Ingredients[2].set(meat, 1, 2);
        for (int i = 0; i < 5; i++)
            a->buffs_AddUnique(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 1.0f + static_cast<float>(i), nullptr, nullptr);
        return a;
    }
    std::vector<uint8_t> save() {
        pf::BinaryWriter w;
        DBRecipeBH::toSaveString(w);
        return w.take();
    }
    // A new game, as the save reader does before the block.
    static void newGame() {
        R::resetToEmpty_ForNewGame();
        cRecipeActivity::resetToEmpty_ForNewGame();
    }
};

// The lock and the success count are first moved away from their new-game values, and the assert
// after newGame() shows that first is closed again. Its open lock at the end can therefore only
// come from the file. The second save must match byte for byte, which also covers fields that are
// not compared one by one.
TEST_F(RecipeSave, RowsAndTwoCraftsComeBackInOrder) {
    first->mLock->mIsLocked = false;
    second->mNumberSuccessfullyCreated = 9;
    running(1.5f, 0, cRecipeActivity::STATE_CRAFTING);
    running(1.5f, 4, cRecipeActivity::STATE_FINISHED);
    const std::vector<uint8_t> bytes = save();
    newGame();
    ASSERT_TRUE(first->isLocked());
    pf::BinaryReader r(bytes);
    ASSERT_TRUE(DBRecipeBH::parseFromSaveString_(r, 18));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(first->isLocked());
    EXPECT_EQ(second->mNumberSuccessfullyCreated, 9);
    ASSERT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 2);
    const cRecipeActivity& b = *cRecipeActivity::mRecipeActivityContainer[1];
    EXPECT_TRUE(b.mIsActive);
    EXPECT_EQ(b.mState, cRecipeActivity::STATE_FINISHED);
    EXPECT_TRUE(b.mIsCompleteAndNotBeenGUISyncedYet);
    EXPECT_EQ(b.mMapPosition_Mem.mMapIndex, 4);
    EXPECT_EQ(b.mRecipe, second);
    EXPECT_FLOAT_EQ(b.mMinigame_CraftSpeedMult, 0.45f);
    EXPECT_EQ(b.mSourePlayerType_WhoStartedTheCraft, 2);
    EXPECT_EQ(b.mRecipeItem_Result.mQuantityCurrent, 2);
    ASSERT_EQ(b.mTotalIngredientCount, 3);
    EXPECT_EQ(b.mRecipeItem_Ingredients[0].mQuantityCurrent, 8);
    EXPECT_EQ(b.mRecipeItem_Ingredients[0].mQuantity_NeededPerEach1RecipeItem, 2);
    EXPECT_EQ(b.mRecipeItem_Ingredients[1].mItemData, nullptr) << "the empty slot stays empty";
    EXPECT_EQ(b.mRecipeItem_Ingredients[2].mIndexInCraftingWindow, 2);
    ASSERT_EQ(b.mBuff_UniqueItemBuffsToGiveItem_Total, 5);
    EXPECT_FLOAT_EQ(b.mBuff_UniqueItemBuffsToGiveItem[4].mAmount, 5.0f);
    EXPECT_EQ(save(), bytes);
}

TEST_F(RecipeSave, OldFilesWithoutPresentFlagsAndShortTablesStillLoad) {
    // Version 13: every item record is read in full.
    pf::BinaryWriter w;
    // The file holds one recipe row although the table has two. It is unlocked with 4 successes
    // and lands on first.
    w.writeInt32(1);
    w.writeBool(false);
    w.writeInt32(4);
    w.writeInt32(1);
    w.writeInt32(cRecipeActivity::STATE_CRAFTING);
    w.writeBool(false);
    w.writeFloat(1.5f);
    w.writeFloat(2.5f);
    w.writeInt32(0);
    for (int v : {1, 7, 1})
        w.writeInt32(v);
    w.writeFloat(0.25f);
    w.writeInt32(second->mIndexInDatabase);
    for (int i = 0; i < 16; i++)
        w.writeFloat(0.5f);
    w.writeInt32(1);
    // A version 13 record has no present flag in front: 4 + 8 + 8 + 4 + 4 + 1 = 29 bytes, where a
    // filled version 18 record takes 30. Reading it with the newer layout would put every later
    // field one byte out of step.
    auto record = [&](int64_t q) {
        w.writeInt32(meat->mIndexInDatabase);
        w.writeInt64(q);
        w.writeInt64(2);
        w.writeInt32(0);
        w.writeFloat(0.0f);
        w.writeBool(false);
    };
    record(0);
    w.writeInt32(1);
    record(6);
    w.writeInt32(0);
    newGame();
    second->mNumberSuccessfullyCreated = 0;
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(DBRecipeBH::parseFromSaveString_(r, 13));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(first->isLocked());
    EXPECT_EQ(first->mNumberSuccessfullyCreated, 4);
    EXPECT_FALSE(second->isLocked()) << "a row after the file's count keeps its new-game state";
    ASSERT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 1);
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainer[0]->mRecipeItem_Ingredients[0].mQuantityCurrent, 6);
}

TEST_F(RecipeSave, DamageFailsTheBlockAndACutNeverLeavesAGhostEntry) {
    running(1.5f, 0, cRecipeActivity::STATE_CRAFTING);
    const std::vector<uint8_t> good = save();
    // Offsets: rows (4 + 2 x 5), activity count, then the record.
    const size_t activityCount = 4 + 2 * 5;
    // The recipe's row number follows the craft count, the state, a flag, the 12-byte position and
    // four 4-byte fields, so it starts at byte 51. A new field in front of it moves this offset.
    const size_t recipeId = activityCount + 4 + 4 + 1 + 12 + 4 + 4 + 4 + 4;
    struct Case {
        const char* name;
        size_t at;
        int32_t value;
        bool ok;
        int wantActive;
    };
    // The recipe cases fail late, when the craft is already active, so one active entry remains
    // after the failed load. The other cases stop before an entry is activated.
    const Case cases[] = {
        {"more rows than the table", 0, 3, false, 0},
        {"a huge craft count", activityCount, 1'000'000, false, 0},
        {"a negative craft count", activityCount, -1, false, 0},
        // A craft of a recipe the table lacks cannot go on; the load fails rather than drop it.
        {"a recipe row that is gone", recipeId, 77, false, 1},
        {"a negative recipe row", recipeId, -1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        // Writes the value lowest byte first: 77 becomes 77, 0, 0, 0. The cast to uint32_t turns
        // -1 into four bytes of 255.
        for (int i = 0; i < 4; i++)
            bytes[c.at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(c.value) >> (8 * i));
        newGame();
        pf::BinaryReader r(bytes);
        EXPECT_EQ(DBRecipeBH::parseFromSaveString_(r, 18), c.ok);
        int active = 0;
        for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++)
            active += cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)]->mIsActive;
        EXPECT_EQ(active, c.wantActive);
    }
    // Cut anywhere, the block answers without a crash. A cut inside the ingredients still loads, and
    // then every entry below the craft's count is one read from the file.
    int loaded = 0;
    for (size_t cut = 0; cut < good.size(); cut++) {
        newGame();
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        pf::BinaryReader r(part);
        if (!DBRecipeBH::parseFromSaveString_(r, 18)) continue;
        loaded++;
        for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++) {
            const cRecipeActivity& a = *cRecipeActivity::mRecipeActivityContainer[static_cast<size_t>(i)];
            if (!a.mIsActive) continue;
            EXPECT_EQ(a.mRecipe, second) << cut;
            ASSERT_LE(a.mTotalIngredientCount, 3) << cut;
            // Each entry is the saved one, or empty where the cut fell right after its present flag.
            const std::vector<int64_t> saved{8, 0, 1};
            ASSERT_LE(static_cast<size_t>(a.mTotalIngredientCount), a.mRecipeItem_Ingredients.size());
            for (int j = 0; j < a.mTotalIngredientCount; j++) {
                const int64_t q = a.mRecipeItem_Ingredients[static_cast<size_t>(j)].mQuantityCurrent;
                EXPECT_TRUE(q == saved[static_cast<size_t>(j)] || q == 0) << cut << " entry " << j;
            }
        }
    }
    EXPECT_GT(loaded, 1) << "the whole block and the cuts inside the ingredients";
}

TEST_F(RecipeSave, ACutRightBeforeAnIngredientCountsOnlyTheRecordsRead) {
    running(1.5f, 0, cRecipeActivity::STATE_CRAFTING);
    const std::vector<uint8_t> good = save();
    // After the craft's fixed fields: the result (30 bytes), the ingredient count, then the records
    // (30 bytes for a filled one, 1 for the empty middle slot).
    const size_t recordStart = 4 + 2 * 5 + 4 + 4 + 1 + 12 + 4 + 4 + 4 + 4 + 4 + 16 * 4 + 4;
    // The first ingredient record ends at 123 + 30 + 4 + 30 = 187, and a cut there leaves a count
    // of 1. One byte more is the empty slot's present flag, which is enough for 2. A cut at 157,
    // right after the ingredient count, leaves 0.
    const size_t afterFirst = recordStart + 30 + 4 + 30;
    for (auto [cut, wantCount] : {std::pair{afterFirst, 1}, {afterFirst + 1, 2}, {recordStart + 30 + 4, 0}}) {
        SCOPED_TRACE(cut);
        newGame();
        cRecipeActivity* pooled = cRecipeActivity::mRecipeActivityContainer[0].get();
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        pf::BinaryReader r(part);
        // Clearing the log limits the count below to this one parse.
        log.lines.clear();
        ASSERT_TRUE(DBRecipeBH::parseFromSaveString_(r, 18));
        EXPECT_EQ(log.countHolding("EOF"), 1u);
        EXPECT_EQ(pooled->mTotalIngredientCount, wantCount);
    }
}

TEST_F(RecipeSave, AnAbsentResultClearsWhatThePooledEntryHeld) {
    cRecipeActivity* a = running(1.5f, 0, cRecipeActivity::STATE_CRAFTING);
    // A reset result is saved as absent. The loader has to clear the pooled entry itself, or the 9
    // meat put there below would appear in the loaded craft and in the second save.
    a->mRecipeItem_Result.reset();
    const std::vector<uint8_t> bytes = save();
    newGame();
    // An earlier craft left its result in the pooled entry.
    cRecipeActivity::mRecipeActivityContainer[0]->mRecipeItem_Result.set(meat, 9, 1);
    pf::BinaryReader r(bytes);
    ASSERT_TRUE(DBRecipeBH::parseFromSaveString_(r, 18));
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainer[0]->mRecipeItem_Result.mItemData, nullptr);
    EXPECT_EQ(cRecipeActivity::mRecipeActivityContainer[0]->mRecipeItem_Result.mQuantityCurrent, 0);
    EXPECT_EQ(save(), bytes);
}

// The out parameter is written even when the answer is false: for a cooking recipe it goes from -1
// to 0. A jewel smithing recipe passes on its own application type.
TEST_F(RecipeSave, OnlyJewelSmithingRecipesArePowerGems) {
    int type = -1;
    EXPECT_FALSE(DBRecipeBH::isPowerUpGem(first, type));
    EXPECT_EQ(type, 0);
    first->mRelatedSkill = DBSkillBH::rCraft_JewelSmith;
    first->mPowerUpGem_ItemApplicationType = R::POWERUPGEM__APPLICATION_ARMOURONLY;
    EXPECT_TRUE(DBRecipeBH::isPowerUpGem(first, type));
    EXPECT_EQ(type, R::POWERUPGEM__APPLICATION_ARMOURONLY);
}

} // namespace
