// One frame of the live world with 100 entities stepping their physics: the engine's fixed step (Box2D,
// contacts) and every entity's movement chain with the terrain check of the 250 ms tick.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "content/DBEntityBH.h"
#include "content/DBTerrainBH.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "tools/respack/StandInMaps.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"
#include "world/cTile.h"

namespace {

// Sets the walkers' velocities each step, as their AI will.
class Walkers : public pf::Component {
public:
    std::vector<cEntity*> entities;
    std::vector<pf::Vec2> dirs;
    int executionOrder() const override { return -10; }
    void fixedUpdate() override {
        for (size_t i = 0; i < entities.size(); ++i)
            entities[i]->setRigidbyVelocity(dirs[i], 1.0f);
    }
};

struct World {
    std::unique_ptr<DBEntityBH> bodies;
    Walkers* walkers = nullptr;

    explicit World(int count) {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        pf::Physics::reset();
        respack::loadWorldTablesForTools();
        cMapManager::init();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                cMapManager::getTile(x, y)->mTerrainData = DBTerrain::getSafe(1);
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
        // The live window covers the grid, so no entity is sent out of scope.
        cMapPresenter::mSync_LastSyncedCameraTile_MinX = cMapPresenter::mSync_LastSyncedCameraTile_MinY = -1;
        cMapPresenter::mSync_LastSyncedCameraTile_MaxX = cMapPresenter::mSync_LastSyncedCameraTile_MaxY = 41;
        cEntityTemplates::registerAll();
        cSpawnManager::mPrefab_EntityDefault = fmt::format("{}entityDefault", cSpawnManager::RESOURCEPATH_ENTITIES);
        DBEntity::resetAllForTest();
        cEntity::resetAllForTest();
        bodies = std::make_unique<DBEntityBH>();
        bodies->loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
        cEntityPlaceholder::container_ClearAll();
        walkers = pf::Object::create("walkers")->addComponent<Walkers>();
        pf::Random rnd;
        rnd.seed(11);
        cEntityData* kinds[] = {DBEntityBH::de_Rat_S, DBEntityBH::de_Dog_1, DBEntityBH::de_Cat_2, DBEntityBH::de_Rat_L};
        for (int i = 0; i < count; ++i) {
            cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
            p->setEntityData(kinds[i % 4]);
            p->mMapPosition.set(rnd.range(8.0f, 33.0f), rnd.range(12.0f, 27.0f), 0);
            p->mCurrentHP = 10;
            cEntity* e = cEntity::container_SpawnNew(p->mEntityData->mUniquePrefabData);
            e->initFromNewData(p, true, false);
            walkers->entities.push_back(e);
            walkers->dirs.push_back(pf::Vec2{rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)}.normalized());
        }
        // Warm up: bodies enter the world, contacts settle, pools and scratch arrays reach their size.
        for (int i = 0; i < 20; ++i)
            pf::App::runFrame(0.02f);
    }
    ~World() {
        pf::App::shutdownForTest();
        pf::Physics::reset();
        cEntity::resetAllForTest();
        DBEntity::resetAllForTest();
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::setLogToStderr(true);
    }
};

// A whole frame holding exactly one physics step, with the terrain tick on.
void BM_EntityStep_FrameWith100Entities(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    const AllocCounter allocs;
    for (auto _ : state) {
        cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_250ms] = true;
        pf::App::runFrame(0.02f);
        // Keep the walkers inside the grid.
        state.PauseTiming();
        for (size_t i = 0; i < w.walkers->entities.size(); ++i) {
            pf::Vec2 p = w.walkers->entities[i]->getPosition();
            if (p.x < 6 || p.x > 34) w.walkers->dirs[i].x = p.x < 6 ? 1.0f : -1.0f;
            if (-p.y < 10 || -p.y > 29) w.walkers->dirs[i].y = -p.y < 10 ? -1.0f : 1.0f;
        }
        state.ResumeTiming();
    }
    allocs.report(state);
}
BENCHMARK(BM_EntityStep_FrameWith100Entities)->Arg(100)->Unit(benchmark::kMicrosecond);

// The entity chains alone (no Box2D step): what the entities themselves cost per physics step.
void BM_EntityStep_ChainsOnly(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    const AllocCounter allocs;
    for (auto _ : state) {
        cUtil::mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[cUtil::mUniversalTimeLeft_250ms] = true;
        for (cEntity* e : w.walkers->entities)
            e->update_ManualLoop_Fixed();
    }
    allocs.report(state);
}
BENCHMARK(BM_EntityStep_ChainsOnly)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
