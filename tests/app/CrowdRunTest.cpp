// The developer's crowd in a real run: a new game in Ashwick's market with a hundred creatures asked for, and
// the crowd standing alive round the hero inside the camera's view, each under its name, a second after the
// game began. Keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cDevCrowd.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Object.h"
#include "support/GameRun.h"
#include "world/cCamera.h"

TEST(CrowdRun, AHundredCreaturesStandInViewRoundTheHeroInAshwicksMarket) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("crowd_ashwick_market.png");
    std::filesystem::remove(shot);
    constexpr int LOOK = testsupport::NEW_GAME_FIRST_GAME_FRAME + 60;
    testsupport::GameRun game{data.path, "", LOOK + 2, shot, LOOK, 384.5f, 624.5f};
    cDevCrowd* crowd = nullptr;
    game.onStart = [&] { crowd = cDevCrowd::createKept(100); };
    bool placed = false;
    int inView = -1, plates = -1;
    float heroX = 0, heroY = 0, camX = 0, camY = 0;
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame != LOOK || !crowd) return;
        placed = crowd->hasPlaced();
        inView = crowd->countInView();
        plates = cDevCrowd::namePlatesShown();
        if (cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr) {
            heroX = hero->mMapPosition->mX;
            heroY = hero->mMapPosition->mY;
        }
        camX = cCamera::mMapPosition.mX;
        camY = cCamera::mMapPosition.mY;
    });
    // The crowd's object went with the run: only what the hook saw is read here.
    ASSERT_NE(crowd, nullptr);
    EXPECT_TRUE(placed) << "the game ran, but the crowd was never placed";
    EXPECT_EQ(inView, 100) << "creatures of the crowd alive inside the camera's view";
    EXPECT_GE(plates, 100) << "every creature of the crowd shows its name";
    // The view that counts is the hero's: the camera stands on the hero in the market.
    EXPECT_NEAR(heroX, 384.5f, 1.0f);
    EXPECT_NEAR(heroY, 624.5f, 1.0f);
    EXPECT_NEAR(camX, heroX, 1.0f);
    EXPECT_NEAR(camY, heroY, 1.0f);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
