#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "AllocCounter.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "app/cCore.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cEntityTemplates.h"
#include "platform/App.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/PresenterSetUp.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"
#include "world/cWorldTemplates.h"

// A full redraw of the 25 x 15 window (all passes at once) with 60 live map objects and 30 live entities,
// walls and sight shadows included, after the pools are warm.
// Each run builds its own world: other benchmarks' set-up wipes the static state this one stands on, so a world
// kept from an earlier run would measure an empty window under another order or random interleaving.
static void buildWorld() {
    respack::loadWorldTablesForTools();
    // The entities' and objects' skeletons come from the resource pack: without it they would draw nothing.
    startHeadlessPlatformForTest();
    cMapManager::init();
    cChunkManager::init();
    cMapPresenter::resetAllForTest();
    cEntity::resetAllForTest();
    // The pools of the map object table and the placed objects' records outlive the scene objects the fresh
    // world just dropped.
    dropLiveMapObjectsForTest();
    startPresenterForTest();

    cMapFileWriter w(100, static_cast<uint8_t>(DBTerrainBH::rGrass->mIndexInContainer));
    w.fillRect(45, 40, 45, 47, static_cast<uint8_t>(DBTerrainBH::rWallBrick1->mIndexInContainer));
    w.setTerrain(52, 52, static_cast<uint8_t>(DBTerrainBH::rWater->mIndexInContainer));
    for (int i = 0; i < 60; ++i)
        w.addObject(DBMapObjectBH::rBarrel_S->mIndexInContainer, 39.0f + static_cast<float>(i % 20),
                    44.0f + static_cast<float>(i / 20) * 3);
    for (int i = 0; i < 30; ++i)
        w.addEntity(0, 40.0f + static_cast<float>(i % 15), 46.0f + static_cast<float>(i / 15) * 4);
    const auto bytes = w.toBytes();
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size());
    cCamera::mMapPosition.set(50.5f, 50.5f);
    cEntityTemplates::registerAll();
    cMapPresenter::sync_Main(false);
}

static void tearDownWorld() {
    cMapPresenter::mapObject_DeactivateAll();
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cEntity::resetAllForTest();
    cMapPresenter::resetAllForTest();
    cCore::mAppState_QuickBool_IsInGame = false;
    pf::App::shutdownForTest();
}

static void BM_Presenter_FullRedraw_60Objects_30Entities(benchmark::State& state) {
    buildWorld();
    int liveObjects = 0;
    for (cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
        liveObjects += u->mMapPresenterTotalInUse;
    int liveEntities = 0;
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i)
        liveEntities += cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)]->mLinkedEntity ? 1 : 0;
    state.counters["liveObjects"] = liveObjects;
    state.counters["liveEntities"] = liveEntities;
    const AllocCounter allocs;
    for (auto _ : state) {
        cMapPresenter::sync_Main(false);
        benchmark::ClobberMemory();
    }
    allocs.report(state);
    tearDownWorld();
}
BENCHMARK(BM_Presenter_FullRedraw_60Objects_30Entities)->Unit(benchmark::kMicrosecond);
