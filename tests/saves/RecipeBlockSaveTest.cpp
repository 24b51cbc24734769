// The recipe block in whole save files: a new game's block, a late game's crafts through every version
// branch, and damaged counts that fail the load without touching the slot on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveWorld.h"
#include "content/DBRecipeBH.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "platform/Files.h"
#include "story/cLock.h"
#include "support/LogCapture.h"
#include "tools/respack/cSaveFileWriter.h"

namespace {
using respack::cSaveFileWriter;
using savesfixture::SaveWorld;
using R = DBRecipeBH;

class RecipeBlockSave : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    SaveWorld world;
    void SetUp() override { SaveWorld::newGame(); }
    // Where the recipe block starts and ends in a version-18 file of the current game.
    static std::pair<size_t, size_t> blockSpan(int32_t versionIn = 18) {
        // The size of a file that stops after the roguelike block is the offset at which the
        // recipe block starts; the size of one that stops after the recipes is the offset just
        // past it.
        return {cSaveFileWriter::write(versionIn, cSaveFileWriter::End::AfterRogue).size(),
                cSaveFileWriter::write(versionIn, cSaveFileWriter::End::AfterRecipes).size()};
    }
    // The new game wipes the crafts and counts of the game before, so what a test sees afterwards
    // came from the bytes.
    static bool loadFresh(const std::vector<uint8_t>& b) {
        SaveWorld::newGame();
        return SaveWorld::loadBytes(b);
    }
    static const cRecipeActivity& craft(int i) { return *cRecipeActivity::mRecipeActivityContainer[size_t(i)]; }
};
} // namespace

TEST_F(RecipeBlockSave, ANewGamesBlockIsEveryRowAndNoCraft) {
    const auto [from, to] = blockSpan();
    // 4 bytes of row count, 827 rows of 5 bytes (4135) and 4 bytes of craft count make 4143.
    EXPECT_EQ(to - from, 4143u);
    const std::vector<uint8_t> b = SaveWorld::bytes();
    ASSERT_GE(b.size(), to);
    // The row count is little-endian: 0x3B + 0x03 * 256 = 59 + 768 = 827.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + long(from), b.begin() + long(from) + 4),
              (std::vector<uint8_t>{0x3B, 0x03, 0x00, 0x00}));
    // Row 0 open with none made, row 1 closed; the craft count 0 ends the block.
    EXPECT_EQ(b[from + 4], 0);
    // A row is a lock byte and a four-byte count, so row 1 starts 5 bytes after row 0.
    EXPECT_EQ(b[from + 9], 1);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + long(to) - 4, b.begin() + long(to)), (std::vector<uint8_t>(4, 0)));
}

TEST_F(RecipeBlockSave, ALateGamesTwoCraftsComeBackInEveryVersionAndRoundTrip) {
    cSaveFileWriter::makeLateGame(0);
    const std::vector<uint8_t> late = cSaveFileWriter::write(18);
    // The test writer and the game must agree on the current version before the writer's older
    // layouts are used below.
    EXPECT_EQ(late, SaveWorld::bytes());
    // 14 and 13 lie on the two sides of the branch checked further down; 7 is the oldest version
    // read here.
    for (int v : {18, 14, 13, 7}) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(loadFresh(cSaveFileWriter::write(v == 18 ? 18 : v))) << v;
        ASSERT_EQ(cRecipeActivity::mRecipeActivityContainerTotal, 2);
        const cRecipeActivity& done = craft(0);
        const cRecipeActivity& running = craft(1);
        EXPECT_TRUE(done.mIsActive && running.mIsActive);
        EXPECT_EQ(done.mRecipe, R::rCooking_BoringMeat);
        EXPECT_EQ(done.mState, cRecipeActivity::STATE_FINISHED);
        EXPECT_TRUE(done.mIsCompleteAndNotBeenGUISyncedYet);
        EXPECT_EQ(done.mRecipeItem_Result.mQuantityCurrent, 3);
        EXPECT_EQ(running.mRecipe, R::rIron_Sword);
        EXPECT_EQ(running.mState, cRecipeActivity::STATE_CRAFTING);
        // 0.375 is 3/8, which a float holds exactly.
        EXPECT_FLOAT_EQ(running.mCurrentOne_Progress, 0.375f);
        ASSERT_EQ(running.mTotalIngredientCount, 3);
        EXPECT_EQ(running.mRecipeItem_Ingredients[2].mQuantityCurrent, 2);
        // Below version 14 only the quantity of the empty slot is checked, not its item.
        if (v >= 14) {
            EXPECT_EQ(running.mRecipeItem_Ingredients[1].mItemData, nullptr) << "the empty middle slot";
        }
        EXPECT_EQ(running.mRecipeItem_Ingredients[1].mQuantityCurrent, 0);
        EXPECT_FALSE(DBRecipe::get(0)->mLock->mIsLocked);
        EXPECT_FALSE(DBRecipe::get(3)->mLock->mIsLocked);
        EXPECT_EQ(DBRecipe::get(10)->mNumberSuccessfullyCreated, DBRecipe::get(10)->mTotalNeededForMastery);
        EXPECT_EQ(DBRecipe::get(826)->mNumberSuccessfullyCreated, 826 % 7);
    }
    // Read and written again, the late game is the same file, byte for byte.
    ASSERT_TRUE(loadFresh(late));
    EXPECT_EQ(SaveWorld::bytes(), late);
}

TEST_F(RecipeBlockSave, DamagedCountsAndRowsFailTheLoadWithOneLine) {
    cSaveFileWriter::makeLateGame(0);
    const std::vector<uint8_t> late = cSaveFileWriter::write(18);
    const auto [from, to] = blockSpan();
    // The first craft's recipe id: row count, rows, craft count, then 41 bytes into the record.
    const size_t firstRecipeId = from + 4 + 827 * 5 + 4 + 4 + 1 + 12 + 4 + 4 + 4 + 4;
    // Compares only the low byte of the id, which is enough while that id is below 256. If the
    // record layout moves, the test stops here instead of damaging some other field.
    ASSERT_EQ(late[firstRecipeId], R::rCooking_BoringMeat->mIndexInDatabase);
    struct Case {
        const char* name;
        size_t at;
        int32_t value;
    };
    // Each case overwrites one int32. The table has 827 rows, so 828 is the first row count too
    // many and 827 the first row id past the end; from + 4 + 827 * 5 is where the craft count
    // lies.
    for (const Case& c : {Case{"one row more than the table", from, 828}, Case{"a negative row count", from, -5},
                          Case{"a craft of no row", firstRecipeId, 827}, Case{"a craft of row -1", firstRecipeId, -1},
                          Case{"a huge craft count", from + 4 + 827 * 5, 1 << 30}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = late;
        // Writes the value low byte first, as the file stores it: -5 becomes FB FF FF FF. The cast
        // to unsigned keeps the shift well defined for negative values.
        for (int i = 0; i < 4; i++)
            bytes[c.at + size_t(i)] = uint8_t(uint32_t(c.value) >> (8 * i));
        log.lines.clear();
        EXPECT_FALSE(loadFresh(bytes));
        EXPECT_EQ(log.countHolding("DBRecipeBH failed to parse"), 1u);
    }
    // The load from disk fails the same way and leaves the file as it was.
    std::vector<uint8_t> bytes = late;
    // Changes only the low byte of the row count, turning 0x033B (827) into 0x033C (828).
    bytes[from] = 0x3C;
    const std::string path = (world.dataDir / "recipe_block_test.bin").string();
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path, bytes));
    std::vector<uint8_t> read;
    ASSERT_TRUE(pf::Files::readAllBytes(path, read));
    EXPECT_FALSE(loadFresh(read));
    std::vector<uint8_t> after;
    ASSERT_TRUE(pf::Files::readAllBytes(path, after));
    EXPECT_EQ(after, bytes);
}

TEST_F(RecipeBlockSave, ACutAtEveryByteOfTheBlockNeverCrashes) {
    cSaveFileWriter::makeLateGame(0);
    const auto [from, to] = blockSpan();
    // Ends with the recipe block, so each cut below removes bytes of that block alone.
    const std::vector<uint8_t> upToRecipes = cSaveFileWriter::write(18, cSaveFileWriter::End::AfterRecipes);
    int loaded = 0;
    // The first cut keeps none of the block and the last lacks just its final byte.
    for (size_t cut = from; cut < to; cut++) {
        std::vector<uint8_t> part(upToRecipes.begin(), upToRecipes.begin() + long(cut));
        if (loadFresh(part)) loaded++;
        // Runs after refused loads too: a half-read craft left in the container must still keep
        // its count within its slots.
        for (int i = 0; i < cRecipeActivity::mRecipeActivityContainerTotal; i++) {
            const cRecipeActivity& a = craft(i);
            if (!a.mIsActive) continue;
            // A negative count is taken as 0, since converted to size_t it would turn into a huge
            // number.
            EXPECT_LE(size_t(std::max(0, a.mTotalIngredientCount)), a.mRecipeItem_Ingredients.size()) << cut;
        }
    }
    EXPECT_GT(loaded, 0) << "cuts inside an ingredient list still load";
}
