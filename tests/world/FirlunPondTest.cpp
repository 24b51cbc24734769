// Firlun's fishing pond on the pack's world map as the game loads it, with the whole game's tables: the jetty's end is
// ground a walker reaches from the fishing teacher's home and from the town side of the south gate, round the walls
// and what the map's objects block; nothing built later stands in the pond; and a cast east from the jetty's end lands
// on water that the fishing area table files under Firlun.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "entities/cCharacterData.h"
#include "minigames/fishing/DBFishingArea.h"
#include "minigames/fishing/cFishingAreaData.h"
#include "saves/SaveWorld.h"
#include "support/GridSteps.h"
#include "tools/respack/StandInMap0_Firlun.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {

using Tile = std::pair<int, int>;

Tile tileOf(float x, float y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

// Steps along the rows and columns from one cell to the other over the cells the loaded grid lets a walker onto (the
// terrain's collision with the objects' footprints baked in); -1 when they are not joined.
int stepsOnFoot(Tile fromIn, Tile toIn) {
    auto open = [](Tile t) {
        return !cMapManager::getTileSafe_IsCollision(t.first, t.second, DBTerrain::COLLISION_NORMAL_GROUND);
    };
    if (!open(fromIn) || !open(toIn)) return -1;
    return testsupport::gridSteps(cMapManager::mTilesInMapCopy, fromIn, toIn, open);
}

bool isWater(int x, int y) {
    const cTile* t = cMapManager::getTileSafe(x, y);
    return t && t->mTerrainData && t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WATER;
}

class FirlunPond : public ::testing::Test {
protected:
    void SetUp() override {
        mWorld = std::make_unique<savesfixture::SaveWorld>();
        const std::vector<uint8_t> bytes = respack::makeStandInMap(0, respack::STANDIN_MAP_SEED).toBytes();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        mLoaded = cMapManager::loadMap_FromBytes(0, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
    }
    void TearDown() override {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        mWorld.reset();
    }
    std::unique_ptr<savesfixture::SaveWorld> mWorld;
    bool mLoaded = false;
};

TEST_F(FirlunPond, TheJettysEndIsAShortWalkFromTheFishingTeachersHomeAndReachedFromTheTown) {
    ASSERT_TRUE(mLoaded);
    const cCharacterData* tim = DBCharacterBH::rFirlun_FishyTim;
    ASSERT_NE(tim, nullptr);
    const cMapPosition& home = tim->mMapPosition_NewGameDefault;
    ASSERT_EQ(home.mMapIndex, 0);
    const Tile jetty = tileOf(respack::FIRLUN_POND_JETTY_X, respack::FIRLUN_POND_JETTY_Y);
    const int fromHome = stepsOnFoot(tileOf(home.mX, home.mY), jetty);
    EXPECT_GE(fromHome, 0) << "no walk from the teacher's home reaches the jetty's end";
    EXPECT_LE(fromHome, 20) << "the pond he sends a player to is not by his home";
    // The town side of the south gate, which stays shut until its lever is pulled.
    const Tile town = tileOf(respack::FIRLUN_GATE_X, respack::FIRLUN_GATE_Y - 1.0f);
    EXPECT_GE(stepsOnFoot(town, jetty), 0) << "no walk from inside Firlun reaches the jetty's end";
}

TEST_F(FirlunPond, APondOfWaterNothingIsBuiltInLiesInFirlunsFishingArea) {
    ASSERT_TRUE(mLoaded);
    const int cx = respack::FIRLUN_POND_X, cy = respack::FIRLUN_POND_Y, r = respack::FIRLUN_POND_RADIUS;
    // Every cell of the pond off the jetty's row is still water once every writer has laid its part.
    int built = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (y != cy && std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)) < static_cast<float>(r))
                built += isWater(x, y) ? 0 : 1;
    EXPECT_EQ(built, 0) << "cells of the pond are something else than water";
    // The angler on the jetty's end has the water on three sides, the middle of the pond east of him.
    const Tile jetty = tileOf(respack::FIRLUN_POND_JETTY_X, respack::FIRLUN_POND_JETTY_Y);
    EXPECT_TRUE(isWater(jetty.first + 1, jetty.second));
    EXPECT_TRUE(isWater(jetty.first + 2, jetty.second));
    EXPECT_TRUE(isWater(jetty.first, jetty.second - 1));
    EXPECT_TRUE(isWater(jetty.first, jetty.second + 1));
    // Where the angler stands and the whole pond's bounds, shore and all, are Firlun's waters: a bite there draws
    // from its fish.
    ASSERT_NE(DBPOIBH::rSettlement_Firlun, nullptr);
    const cMapPosition angler(respack::FIRLUN_POND_JETTY_X, respack::FIRLUN_POND_JETTY_Y, 0);
    for (auto [dx, dy] : {std::pair{0, 0}, {-r - 1, -r - 1}, {r + 1, -r - 1}, {-r - 1, r + 1}, {r + 1, r + 1}}) {
        const cMapPosition lure(static_cast<float>(cx + dx) + 0.5f, static_cast<float>(cy + dy) + 0.5f, 0);
        const cFishingAreaData* area = DBFishingArea::getFromPosition(angler, lure);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->mNearbyPOIData, DBPOIBH::rSettlement_Firlun) << "a lure at " << lure.mX << "," << lure.mY;
    }
}

} // namespace
