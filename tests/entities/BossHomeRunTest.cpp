// The real game, headless and in process: a new game started in the Rilesun crypt, beside its boss's post. The
// boss stands there on its own boss body, a live entity of the loaded map. The picture is for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "support/GameRun.h"
#include "world/cMapManager.h"

namespace {

TEST(BossHomeRun, TheCryptsBossStandsAtItsPostOnItsOwnBody) {
    TempFolder data;
    // Raw frames: the game starts at frame 110, and the crypt has stood a while by this one.
    constexpr int LOOK = 300;
    const std::string shot = testsupport::runShotPath("boss_at_home.png");
    std::filesystem::remove(shot);
    // A tile north-west of the post, inside the floor laid around it.
    testsupport::GameRun game{data.path, "", LOOK + 2, shot, LOOK, 737.5f, 490.5f};
    game.startMap = 12;
    int map = -1;
    float bossX = 0, bossY = 0;
    const cEntityData* body = nullptr;
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame != LOOK) return;
        map = cMapManager::mCurrentMapIndex;
        const cCharacterData* c = DBCharacterBH::rBoss_RilesunCrypt_;
        const cEntity* e = c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
        if (!e || !e->mMapPosition) return;
        bossX = e->mMapPosition->mX;
        bossY = e->mMapPosition->mY;
        body = e->mEntityData;
    });
    EXPECT_EQ(map, 12);
    ASSERT_NE(body, nullptr) << "the boss is not on the loaded map";
    EXPECT_EQ(body, DBEntityBH::rBoss_RilesunCrypt_);
    EXPECT_LT(std::hypot(bossX - 738.5f, bossY - 491.5f), 1.5f) << bossX << "," << bossY;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
