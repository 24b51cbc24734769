// The real game, headless, in the hazard room: a creature set down just north of the spirit void chases the hero,
// who waits at the room's start south of it, and so walks into the trap. A boss goes over it without setting it
// off; a common creature on the same walk sets it off. Each run keeps a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBProjectileBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

namespace {
using P = DBProjectileBH;

// The spirit void stands three steps north of the start.
constexpr float TRAP_Y = respack::HAZARD_ROOM_START_Y - 3;

// The body is kept as the address of the table's pointer, not its value. The parameter can thus be
// built when the tests are registered, and the row is read only on the frame that places the
// creature.
struct Case {
    const char* name;
    cEntityData* const* body;
    bool setsItOff;
};

// GoogleTest calls this to print the parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Counts the pooled projectiles that are active and carry the spirit void's row, so idle pool
// objects add nothing. A missing row or a row without prefab data gives 0.
int liveRingShots() {
    const cProjectileData* row = P::mProjectileData_MapObjectTrap_SpiritVoid;
    int n = 0;
    if (row && row->mUniquePrefabData)
        for (const cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            n += pr && pr->mIsActive && pr->mProjectileData == row;
    return n;
}

class TrapCrossingRun : public ::testing::TestWithParam<Case> {};

TEST_P(TrapCrossingRun, OnlyACommonCreatureSetsOffTheTrapItWalksOver) {
    const Case& c = GetParam();
    TempFolder data;
    const std::string shot = testsupport::runShotPath(std::string("trap_crossing_") + c.name + ".png");
    // A picture left by an earlier run would satisfy the existence check at the end, so it goes
    // first.
    std::filesystem::remove(shot);
    // The creature is placed 20 frames into play, the picture is taken 150 frames after that, and
    // the run goes on just past END, 600 frames after the placing.
    constexpr int PLACE = testsupport::NEW_GAME_FIRST_GAME_FRAME + 20;
    constexpr int END = PLACE + 600;
    testsupport::GameRun game{
        data.path, "", END + 2, shot, PLACE + 150, respack::HAZARD_ROOM_START_X, respack::HAZARD_ROOM_START_Y};
    game.startMap = respack::HAZARD_ROOM_MAP;
    game.seed = 5;
    cEntityPlaceholder* placed = nullptr;
    bool trapSeen = false;
    float nearest = 100;
    int ringShots = 0, trapState = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        if (frame == PLACE) {
            cEntityData* body = *c.body;
            // If no placeholder comes back, placed stays null, the later frames return early and
            // the assertion after the run reports it.
            placed = cEntityPlaceholder::container_SpawnNew();
            if (!placed) return;
            placed->setEntityData(body);
            // North is the smaller y. The creature starts 0.6 north of the trap and the hero waits
            // 3 south of it, so the straight way to him, 3.6 long, crosses the trap.
            placed->mMapPosition.set(respack::HAZARD_ROOM_START_X, TRAP_Y - 0.6f, respack::HAZARD_ROOM_MAP);
            placed->mMapPosition_FromMapLoad.set(placed->mMapPosition);
            placed->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
            // Spawning comes last, once the placeholder has its body, both positions and its
            // health.
            cMapPresenter::entity_SpawnAllNearby();
        }
        if (frame < PLACE || !placed) return;
        if (const cEntity* e = placed->mLinkedEntity)
            nearest = std::min(
                nearest, std::hypot(e->mMapPosition->mX - respack::HAZARD_ROOM_START_X, e->mMapPosition->mY - TRAP_Y));
        // The peak is kept because shots do not stay alive: a count taken at the end of the run
        // could miss a ring that had already flown out.
        ringShots = std::max(ringShots, liveRingShots());
        for (const cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
            if (u)
                for (const cMapObject* mo : u->mMapPresenter_MapObject)
                    if (mo && mo->mIsActive && mo->mMapObjectData == DBMapObjectBH::rDungeon_CursedLair_SpiritVoid) {
                        trapSeen = true;
                        // Overwritten on each frame the trap is active, so after the run it holds
                        // the last state seen.
                        trapState = mo->getState();
                    }
    });
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(trapSeen) << "the room has no spirit void";
    EXPECT_LT(nearest, 0.9f) << "the creature never came onto the trap";
    if (c.setsItOff) {
        // Five shots alive at once make one full ring.
        EXPECT_EQ(ringShots, 5);
        EXPECT_EQ(trapState, cMapObjectPlaceholder::STATE_INACTIVE);
    } else {
        EXPECT_EQ(ringShots, 0) << "the boss set the trap off";
        EXPECT_EQ(trapState, cMapObjectPlaceholder::STATE_ALIVE);
    }
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The case name ends both the test's name and its screenshot's file name, so it must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Walkers, TrapCrossingRun,
                         ::testing::Values(Case{"boss", &DBEntityBH::rBoss_AshwickSewer_SewerLurker, false},
                                           Case{"rat", &DBEntityBH::de_Rat_S, true}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
