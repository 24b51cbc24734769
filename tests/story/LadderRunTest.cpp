// The real game, headless and in process, from a new game: the stone room's ladder is walked to, offered by the
// interaction finder and climbed with an interact press, and the world map loads with the player at its foot.
// The run keeps a screenshot of the arrival for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "world/cMapManager.h"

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
    const std::string shot = std::string(LORWYCK_RESOURCES_DIR) + "/../tests/ladder_arrival.png";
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

} // namespace
