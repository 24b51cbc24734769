// Loading a full map from bytes in memory into the grid and the pools: 1000 x 1000 cells, 20,000
// placed objects and 5,000 entity records. Goal: under 10 ms, no allocation per cell, pools grown
// once per list (after the first load, none at all).
#include <benchmark/benchmark.h>

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"

static std::vector<uint8_t> fullMap() {
    respack::loadWorldTablesForTools();
    pf::Random r(1234);
    cMapFileWriter w(1000, 0);
    for (uint8_t& t : w.mTerrain)
        t = static_cast<uint8_t>(r.range(0, 179));
    const int types[] = {DBMapObjectBH::rBarrel_S->mIndexInContainer, DBMapObjectBH::rTable_L_1->mIndexInContainer,
                         DBMapObjectBH::rBed_1->mIndexInContainer, DBMapObjectBH::rChair_U_1->mIndexInContainer,
                         DBMapObjectBH::rLadder_Wood_D->mIndexInContainer};
    for (int i = 0; i < 20000; ++i)
        w.addObject(types[i % 5], r.range(0.0f, 999.0f), r.range(0.0f, 999.0f), (i & 1) != 0, -1, i % 7 == 0 ? i : -1);
    for (int i = 0; i < 5000; ++i)
        w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, static_cast<float>(r.range(0, 1000)),
                    static_cast<float>(r.range(0, 1000)));
    return w.toBytes();
}

static void BM_LoadFullMap(benchmark::State& state) {
    pf::setLogToStderr(false);
    const std::vector<uint8_t> bytes = fullMap();
    cMapManager::init();
    cChunkManager::init();
    for (auto _ : state) {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        const bool ok = cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(ok);
    }
    state.counters["time_per_cell"] =
        benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    pf::setLogToStderr(true);
}
BENCHMARK(BM_LoadFullMap)->Unit(benchmark::kMillisecond);
