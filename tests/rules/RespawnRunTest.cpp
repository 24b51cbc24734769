// The real game, headless and in process: a hero who falls on a dungeon's map while his spawn point lies on another
// comes back at the spawn point with that map loaded round him, standing on its ground, not on the spawn's tiles of
// the dungeon he fell in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "tools/respack/StandInDungeonRoads.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"

namespace {

TEST(RespawnRun, AFallenHeroComesBackOnTheSpawnPointsOwnMap) {
    // Beside the Ice Guardian, who fells a new hero at once; the spawn point is the cellar where the game starts.
    const cMapPosition spawn = cNewGameManagerBH::NEWGAME_STARTINGPOSITION_DEFAULT;
    bool spawnSet = false, fell = false, back = false;
    int mapAtFall = -1, loadedWhenBack = -1, heroMapWhenBack = -1;
    float backX = 0, backY = 0;
    const int rc = testsupport::runNewGameAt(
        respack::HALSTORM_KEY_CHEST_X, respack::HALSTORM_KEY_CHEST_Y + 1, 1600, "",
        [&](int64_t, cPlayer*, cEntity* e) {
            if (!spawnSet) {
                e->mPlayerData->mSpawnPosition.set(spawn);
                spawnSet = true;
            }
            if (e->mIsDead && !fell) {
                fell = true;
                mapAtFall = cMapManager::mCurrentMapIndex;
            }
            if (fell && !back && !e->mIsDead) {
                back = true;
                loadedWhenBack = cMapManager::mCurrentMapIndex;
                heroMapWhenBack = e->mMapPosition->mMapIndex;
                backX = e->mMapPosition->mX;
                backY = e->mMapPosition->mY;
            }
        },
        respack::HALSTORM_CASTLE_MAP);
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(fell) << "the guardian felled nobody";
    EXPECT_EQ(mapAtFall, respack::HALSTORM_CASTLE_MAP);
    ASSERT_TRUE(back) << "the hero never came back";
    EXPECT_EQ(heroMapWhenBack, spawn.mMapIndex);
    EXPECT_EQ(loadedWhenBack, spawn.mMapIndex) << "the map he fell on is still the one loaded";
    EXPECT_NEAR(backX, spawn.mX, 1.0f);
    EXPECT_NEAR(backY, spawn.mY, 1.0f);
}

} // namespace
