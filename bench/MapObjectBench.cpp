#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocCounter.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "core/cUniquePrefabData.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "support/ResetAll.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/PresenterSetUp.h"
#include "world/cCamera.h"
#include "world/cChunkManager.h"
#include "world/cLOSManager.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPresenter.h"

// A dungeon-like view round the camera: rooms with pillars and walls, so the sight fill turns often, and 150
// placed objects of mixed kinds (breakables, doors, chests, torches, trees) inside the window and its margin.
static void buildDungeon() {
    respack::loadWorldTablesForTools();
    // The entities' and objects' skeletons come from the resource pack: without it they would draw nothing.
    startHeadlessPlatformForTest();
    // Objects of another benchmark's world went with the scene; their pools and links go too.
    dropLiveMapObjectsForTest();
    cMapManager::init();
    cChunkManager::init();
    cMapPresenter::resetAllForTest();
    startPresenterForTest();

    using T = DBTerrainBH;
    using O = DBMapObjectBH;
    const auto t = [](cTerrainData* row) { return static_cast<uint8_t>(row->mIndexInContainer); };
    cMapFileWriter w(100, t(T::rFloorStone1));
    for (int x = 30; x <= 70; x += 6)
        w.fillRect(x, 35, x, 65, t(T::rWallBrick1));
    for (int y = 38; y <= 62; y += 5)
        for (int x = 30; x <= 70; x += 6)
            w.setTerrain(x, y, t(T::rFloorStone1)); // openings in every wall
    for (int y = 40; y <= 60; y += 4)
        for (int x = 33; x <= 67; x += 6)
            w.setTerrain(x, y, t(T::rWallBrick1)); // pillars
    cMapObjectData* const kinds[] = {O::rBarrel_S,     O::rCrate_M,    O::rDoorWooden_1, O::rChest_Wooden_1,
                                     O::rFloorTorch_1, O::rTree_Oak_S, O::rTable_M_1,    O::rArrowTrap_ShootD};
    for (int i = 0; i < 150; ++i) {
        const float x = 37.5f + static_cast<float>(i % 25);
        const float y = 42.5f + static_cast<float>(i / 25) * 2.5f;
        w.addObject(kinds[i % 8]->mIndexInContainer, x, y, false, -1, i % 8 == 3 ? 1 : -1);
    }
    const auto bytes = w.toBytes();
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size());
    cLOSManager::bake_VisibleBlockMap();
    cCamera::mMapPosition.set(50.5f, 50.5f);
    cMapPresenter::sync_Main(false);
}

// Each benchmark builds the dungeon and takes it down again: the platform it starts, its live objects and the
// tables would otherwise stay for the benchmarks after it, which then measure a world they did not build.
struct Dungeon {
    Dungeon() { buildDungeon(); }
    ~Dungeon() {
        testsupport::resetAll();
        pf::Object::destroyAllNow();
        pf::App::shutdownForTest();
    }
    Dungeon(const Dungeon&) = delete;
    Dungeon& operator=(const Dungeon&) = delete;
};

// The sight of the live window: flood fill, corner pass and the camera's cells.
static void BM_LOS_Recalc_LiveWindow(benchmark::State& state) {
    const Dungeon dungeon;
    const AllocCounter allocs;
    for (auto _ : state) {
        cLOSManager::recalc();
        benchmark::ClobberMemory();
    }
    allocs.report(state);
}
BENCHMARK(BM_LOS_Recalc_LiveWindow)->Unit(benchmark::kMicrosecond);

// The object pass of a redraw with every object already live: release checks and the chunk scan.
static void BM_MapObject_Pass_150InRange(benchmark::State& state) {
    const Dungeon dungeon;
    int placed = cMapObjectPlaceholder::mStaticArrayTotal;
    int live = 0;
    for (cUniquePrefabData* u : DBMapObject::mUniquePrefabData)
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i)
            live += u->mMapPresenter_MapObject[static_cast<size_t>(i)]->mIsActive ? 1 : 0;
    state.counters["placed"] = placed;
    state.counters["live"] = live;
    const AllocCounter allocs;
    for (auto _ : state) {
        cMapPresenter::mapObject_SpawnAllNearby();
        benchmark::ClobberMemory();
    }
    allocs.report(state);
}
BENCHMARK(BM_MapObject_Pass_150InRange)->Unit(benchmark::kMicrosecond);

// A whole redraw of that view (objects, sight, tiles, sight and wall shadows).
static void BM_Presenter_FullRedraw_Dungeon150Objects(benchmark::State& state) {
    const Dungeon dungeon;
    const AllocCounter allocs;
    for (auto _ : state) {
        cMapPresenter::sync_Main(false);
        benchmark::ClobberMemory();
    }
    allocs.report(state);
}
BENCHMARK(BM_Presenter_FullRedraw_Dungeon150Objects)->Unit(benchmark::kMicrosecond);
