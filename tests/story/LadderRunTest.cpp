// The real game, headless and in process, from a new game: the stone room's ladder is walked to, offered by the
// interaction finder and climbed with an interact press, and the world map loads with the player at its foot.
// The run keeps a screenshot of the arrival for a person to look at. Standing still on the ladder's tile or on a
// tile beside it, the finder offers the ladder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "story/cInteractionManager.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {

// Runs a new game from the splash with the script, calling onFrame once per frame inside the game state.
void runNewGame(const std::string& scriptIn, int lastFrame, int screenshotFrame, const std::string& shot,
                const std::function<void(int64_t)>& onFrame) {
    TempFolder data;
    testsupport::GameRun game{data.path, scriptIn, lastFrame, shot, screenshotFrame};
    game.keepNewGameStart = true;
    testsupport::runGame(game, onFrame);
}

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

TEST(LadderRun, TheStartRoomsLadderLeadsUpToTheWorldMap) {
    // The ladder stands five tiles north of the start, on the room's second row; the walk north ends against
    // the room's wall, on the ladder, and E climbs it.
    constexpr float LADDER_X = 366.5f, LADDER_Y = 697.5f;
    const std::string script =
        testsupport::newGame_ThenInGame("200 key down Up\n480 key up Up\n500 key down e\n502 key up e\n");
    constexpr int PRESS = 500 + testsupport::NEW_GAME_SHIFT;
    constexpr int SHOT = 760 + testsupport::NEW_GAME_SHIFT;
    const std::string shot = testsupport::runShotPath("ladder_arrival.png");
    float nearestToLadder = 1e9f;
    int mapBeforePress = -1, mapAtShot = -1;
    float arrivalX = 0, arrivalY = 0;
    runNewGame(script, SHOT + 2, SHOT, shot, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition) return;
        const cMapPosition& at = *e->mMapPosition;
        if (frame < PRESS) {
            mapBeforePress = cMapManager::mCurrentMapIndex;
            nearestToLadder = std::min(nearestToLadder, std::hypot(at.mX - LADDER_X, at.mY - LADDER_Y));
        }
        if (frame == SHOT) {
            mapAtShot = cMapManager::mCurrentMapIndex;
            arrivalX = at.mX;
            arrivalY = at.mY;
        }
    });
    EXPECT_EQ(mapBeforePress, 1);
    // The ladder blocks nobody: the walk reaches it.
    EXPECT_LT(nearestToLadder, 1.0f);
    EXPECT_EQ(mapAtShot, 0);
    // The arrival is the ladder's own tile on the world map, give or take the step off it.
    EXPECT_LT(std::hypot(arrivalX - LADDER_X, arrivalY - LADDER_Y), 1.5f) << arrivalX << "," << arrivalY;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// A ladder of the stand-in maps and a tile to stand on beside it.
struct Beside {
    const char* name;
    float ladderX, ladderY;
    int map;
    float dx, dy;
};

class LadderHintRun : public testing::TestWithParam<Beside> {};

TEST_P(LadderHintRun, TheFinderOffersTheLadderFromItsTileAndTheTilesBesideIt) {
    const Beside& b = GetParam();
    const float LADDER_X = b.ladderX, LADDER_Y = b.ladderY;
    TempFolder data;
    testsupport::GameRun game{data.path,      "", 40 + testsupport::NEW_GAME_FIRST_GAME_FRAME, {}, -1, LADDER_X + b.dx,
                              LADDER_Y + b.dy};
    game.startMap = b.map;
    bool offered = false;
    float startGap = -1;
    testsupport::runGame(game, [&](int64_t) {
        cEntity* e = hero();
        if (!e || !e->mPlayerData || !e->mPlayerData->mInteractionManager) return;
        if (startGap < 0) startGap = std::hypot(e->mMapPosition->mX - LADDER_X, e->mMapPosition->mY - LADDER_Y);
        const auto& entry = e->mPlayerData->mInteractionManager->mCurrentEntry;
        const cMapObject* mo = entry ? entry->mMapObject : nullptr;
        if (mo && mo->mMapObjectData && mo->mMapObjectData->mBaseType == DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED)
            offered = offered || e->mPlayerData->mInteractionManager->mapInteractionBubble_IsShown();
    });
    EXPECT_NEAR(startGap, std::hypot(b.dx, b.dy), 0.3f) << "the hero starts where the case puts him";
    EXPECT_TRUE(offered);
}

// The start room's ladder up; the travel yard's ladder down; a dungeon entrance, whose invisible discovery marker
// shares the ladder's tile.
const Beside BESIDE[] = {
    {"room_own_tile", 366.5f, 697.5f, 1, 0, 0},  {"room_east", 366.5f, 697.5f, 1, 1, 0},
    {"room_west", 366.5f, 697.5f, 1, -1, 0},     {"room_south", 366.5f, 697.5f, 1, 0, 1},
    {"yard_north", respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y, 0, 0, -1},
    {"yard_south", respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y, 0, 0, 1},
    {"yard_east", respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y, 0, 1, 0},
    {"entrance_own_tile", 399.5f, 607.5f, 0, 0, 0},
    {"entrance_south", 399.5f, 607.5f, 0, 0, 1},
    {"entrance_west", 399.5f, 607.5f, 0, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Tiles, LadderHintRun, testing::ValuesIn(BESIDE),
                         [](const testing::TestParamInfo<Beside>& i) { return std::string(i.param.name); });

} // namespace
