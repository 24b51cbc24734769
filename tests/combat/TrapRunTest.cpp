// The real game, headless: the hero walks north from the hazard room's start into its spirit void. The trap fires
// its ring of five dark shots once and is spent; the picture shows the ring flying out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cProjectile.h"
#include "content/DBMapObjectBH.h"
#include "content/DBProjectileBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cPlayer.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;

int liveShots() {
    const cProjectileData* row = P::mProjectileData_MapObjectTrap_SpiritVoid;
    int n = 0;
    if (row && row->mUniquePrefabData)
        for (const cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            n += pr && pr->mIsActive && pr->mProjectileData == row;
    return n;
}
} // namespace

TEST(TrapRun, TheSpiritVoidRingsOnceWhenTheHeroWalksIntoIt) {
    TempFolder data;
    // The hero meets the trap near frame 490; the ring is in flight a few frames later.
    constexpr int SHOT = 500;
    const std::string shot = testsupport::runShotPath("spirit_void_ring.png");
    std::filesystem::remove(shot);
    testsupport::GameRun game{data.path, testsupport::readTestScript("spirit_void.txt"), 620, shot, SHOT, 200.5f,
                              174.5f};
    game.start = testsupport::GameStart::MenuRoad;
    game.startX = respack::HAZARD_ROOM_START_X;
    game.startY = respack::HAZARD_ROOM_START_Y;
    game.startMap = respack::HAZARD_ROOM_MAP;
    int most = 0, atShot = 0, firings = 0, previous = 0;
    int trapState = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        const int n = liveShots();
        // A new ring is a rise from none.
        firings += previous == 0 && n > 0;
        previous = n;
        most = std::max(most, n);
        if (frame == SHOT) atShot = n;
        for (const cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
            if (u)
                for (const cMapObject* mo : u->mMapPresenter_MapObject)
                    if (mo && mo->mIsActive && mo->mMapObjectData == DBMapObjectBH::rDungeon_CursedLair_SpiritVoid)
                        trapState = mo->getState();
    });
    EXPECT_EQ(most, 5);
    EXPECT_EQ(firings, 1) << "the trap fires once, however long the hero stands against it";
    EXPECT_GT(atShot, 0) << "no shot of the ring in the picture";
    EXPECT_EQ(trapState, cMapObjectPlaceholder::STATE_INACTIVE);
    EXPECT_TRUE(std::filesystem::exists(shot));
}
