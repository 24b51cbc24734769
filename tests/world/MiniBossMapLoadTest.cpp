// A pending random mini-boss is placed by the map load's post-load sequence on the new map's enemies.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "content/DBEntityBH.h"
#include "entities/cRandomMiniBoss.h"
#include "world/cMapManager.h"

namespace {
class MiniBossMapLoadTest : public WorldTest {
protected:
    // Terrain is written as one byte per tile holding the row's index in the terrain table, hence
    // the narrowing cast.
    static uint8_t ground() { return static_cast<uint8_t>(DBTerrainBH::rDirt->mIndexInContainer); }
};
} // namespace

TEST_F(MiniBossMapLoadTest, ThePostLoadPromotesARatOfTheNewMap) {
    cMapFileWriter w(40, ground());
    w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 10, 20);
    w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, 12, 20);
    ASSERT_TRUE(load(w, 7));
    // If rats were no candidates, the check below that nobody is promoted would pass for the wrong
    // reason.
    ASSERT_TRUE(cRandomMiniBoss::isPlaceholderValidCandidateForMiniBoss(cEntityPlaceholder::mStaticArray[0]))
        << "a rat is an ordinary enemy";
    testsupport::LogCapture log;
    cMapManager::postLoadProcess(10, 10, false);
    EXPECT_FALSE(cEntityPlaceholder::mStaticArray[0]->mIsRandomMiniBoss) << "none pending: nobody is promoted";

    cRandomMiniBoss::mGeneratedMiniBoss_Active = true;
    // This is a fraction, not an index: with two rats on the map, 0.9 is expected to select the
    // second, entry 1.
    cRandomMiniBoss::mGeneratedMiniBoss_PlaceholderIndex = 0.9f;
    // The pending state is set before the load, so it has to outlast loading and take effect in
    // postLoadProcess.
    ASSERT_TRUE(load(w, 7));
    cMapManager::postLoadProcess(10, 10, false);
    const cEntityPlaceholder* boss = cEntityPlaceholder::mStaticArray[1];
    EXPECT_TRUE(boss->mIsRandomMiniBoss);
    EXPECT_FALSE(cEntityPlaceholder::mStaticArray[0]->mIsRandomMiniBoss);
    // A promoted rat's current health is 4.5 times the health in its table row.
    EXPECT_FLOAT_EQ(boss->mCurrentHP, static_cast<float>(DBEntityBH::de_Rat_S->mStatTHP) * 4.5f);
    EXPECT_TRUE(log.contains("MiniBoss spawned! Location= "));
    cMapManager::reset_PrepareForNewMapLoad_MapData();
}
