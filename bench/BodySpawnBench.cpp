// A creature coming into the world from its template's warm pool: the pooled body on the real rig is taken, set
// up from its placeholder (skin, stats, faction) and put back, as the map presenter does when creatures leave and
// re-enter the camera's tiles. The pool is warmed first, so a spawn should allocate nothing.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/cCore.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBEntityBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "entities/DBEntity.h"
#include "entities/GridFixture.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Resources.h"

namespace {

struct Field {
    std::unique_ptr<DBEntityBH> bodies;
    Field() {
        pf::setLogToStderr(false);
        pf::App::initHeadlessForTest();
        pf::Physics::reset();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        GridFixture::draw(std::vector<std::string>(30, std::string(40, '.')));
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1.0f;
        cEntityTemplates::registerAll();
        cSpawnManager::mPrefab_EntityDefault = fmt::format("{}entityDefault", cSpawnManager::RESOURCEPATH_ENTITIES);
        cSpawnManager::mPrefab_EntityPlayer = fmt::format("{}entityPlayer", cSpawnManager::RESOURCEPATH_ENTITIES);
        DBEntity::resetAllForTest();
        cEntity::resetAllForTest();
        cEntityPlaceholder::container_ClearAll();
        bodies = std::make_unique<DBEntityBH>();
        bodies->loadDatabase();
        cCore::mAppState_QuickBool_IsInGame = true;
        cPathFinding_2DTopDown::resetAllForTest();
    }
    ~Field() {
        pf::App::shutdownForTest();
        pf::Physics::reset();
        cEntity::resetAllForTest();
        cEntityPlaceholder::container_ClearAll();
        DBEntity::resetAllForTest();
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::setLogToStderr(true);
    }
};

cEntity* spawn(cEntityPlaceholder* p) {
    cEntity* e = cEntity::container_SpawnNew(p->mEntityData->mUniquePrefabData);
    e->initFromNewData(p, true, false);
    return e;
}

// One slime from its warm pool and back, each iteration.
void BM_Body_SpawnFromWarmPool(benchmark::State& state) {
    Field f;
    cEntityData* body = DBEntityBH::de_Slime;
    cEntityPlaceholder* p = cEntityPlaceholder::container_SpawnNew();
    p->setEntityData(body);
    p->mMapPosition.set(12.5f, 10.5f, 0);
    p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(body));
    // Warm: the pool grows its body and rig once, and a few frames settle it.
    for (int i = 0; i < 3; ++i) {
        spawn(p)->setActive(false);
        pf::App::runFrame(0.02f);
    }
    const AllocCounter allocs;
    for (auto _ : state) {
        // The spawn and the deactivation change the pool: nothing here for the compiler to drop.
        spawn(p)->setActive(false);
    }
    allocs.report(state);
}
BENCHMARK(BM_Body_SpawnFromWarmPool)->Unit(benchmark::kMicrosecond);

} // namespace
