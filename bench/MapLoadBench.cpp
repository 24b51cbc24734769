// Loading a full map from bytes in memory into the grid and the pools: 1000 x 1000 cells, 20,000
// placed objects and 5,000 entity records. Goal: under 10 ms, no allocation per cell, pools grown
// once per list (after the first load, none at all). The same lists on a 500 x 500 map show that the
// allocations per load do not follow the cell count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "AllocCounter.h"

#include "content/DBEntityBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBTerrainBH.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tools/respack/StandInMaps.h"
#include "tools/respack/cMapFileWriter.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cTile.h"

static std::vector<uint8_t> fullMap(int side) {
    respack::loadWorldTablesForTools();
    pf::Random r(1234);
    cMapFileWriter w(side, 0);
    for (uint8_t& t : w.mTerrain)
        t = static_cast<uint8_t>(r.range(0, 179));
    const int types[] = {DBMapObjectBH::rBarrel_S->mIndexInContainer, DBMapObjectBH::rTable_L_1->mIndexInContainer,
                         DBMapObjectBH::rBed_1->mIndexInContainer, DBMapObjectBH::rChair_U_1->mIndexInContainer,
                         DBMapObjectBH::rLadder_Wood_D->mIndexInContainer};
    for (int i = 0; i < 20000; ++i)
        w.addObject(types[i % 5], r.range(0.0f, static_cast<float>(side - 1)),
                    r.range(0.0f, static_cast<float>(side - 1)), (i & 1) != 0, -1, i % 7 == 0 ? i : -1);
    for (int i = 0; i < 5000; ++i)
        w.addEntity(DBEntityBH::de_Rat_S->mIndexInContainer, static_cast<float>(r.range(0, side)),
                    static_cast<float>(r.range(0, side)));
    return w.toBytes();
}

// The pools and the chunks' arrays are kept for the next map, so only the process's first load grows
// them; that load is measured apart and reported as first_load_allocs by the size that made it (run
// one size alone to see its own figure). The timed loads after it are the steady state.
static int sColdSide = 0;
static double sColdAllocs = 0;

static void BM_LoadFullMap(benchmark::State& state) {
    pf::setLogToStderr(false);
    const int side = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = fullMap(side);
    cMapManager::init();
    cChunkManager::init();
    if (sColdSide == 0) {
        const AllocCounter cold;
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size());
        sColdAllocs = static_cast<double>(cold.sinceStart());
        sColdSide = side;
    }
    if (sColdSide == side) state.counters["first_load_allocs"] = sColdAllocs;
    const AllocCounter allocs;
    for (auto _ : state) {
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        const bool ok =
            cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
        benchmark::DoNotOptimize(ok);
    }
    allocs.report(state);
    state.counters["time_per_cell"] = benchmark::Counter(
        static_cast<double>(side) * side, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    pf::setLogToStderr(true);
}
BENCHMARK(BM_LoadFullMap)->Arg(1000)->Arg(500)->Unit(benchmark::kMillisecond);

// A full 1000 x 1000 load against a plain clear of as much memory as the grid holds (a block made the way the
// grid is made, so the grid itself keeps its cells), alternating in one run: the load's cost in clears.
static void BM_LoadFullMap_AgainstGridClear(benchmark::State& state) {
    pf::setLogToStderr(false);
    const std::vector<uint8_t> bytes = fullMap(cMapManager::MAPPING_TILESINMAP);
    cMapManager::init();
    cChunkManager::init();
    constexpr size_t hugePage = 2u << 20;
    const size_t gridBytes = size_t(cMapManager::MAPPING_TILESINMAP) * cMapManager::MAPPING_TILESINMAP * sizeof(cTile);
    const size_t blockBytes = (gridBytes + hugePage - 1) / hugePage * hugePage;
    void* block = std::aligned_alloc(hugePage, blockBytes);
#if defined(MADV_HUGEPAGE)
    madvise(block, blockBytes, MADV_HUGEPAGE);
#endif
    std::memset(block, 1, gridBytes);
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size());
    double loadMs = 0, clearMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        const bool ok =
            cMapManager::loadMap_FromBytes(1, bytes.data(), bytes.size()) == cMapManager::LoadResult::Loaded;
        auto t1 = std::chrono::steady_clock::now();
        std::memset(block, 0, gridBytes);
        benchmark::ClobberMemory();
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        loadMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        clearMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["clear_ms"] = clearMs / n;
    state.counters["load_over_clear"] = clearMs > 0 ? loadMs / clearMs : 0;
    std::free(block);
    pf::setLogToStderr(true);
}
BENCHMARK(BM_LoadFullMap_AgainstGridClear)->Unit(benchmark::kMillisecond);
