// The roguelike floors: a floor build (reset, layout, walls, picture) of floors 1, 50 and 100 (goal: under 20 ms
// each; it runs in the faded load's black frame), the clear of the last floor alone, a fog repaint of four blocks
// (goal: under 20 us) and the run's save block written and read (818,939 bytes; goal: under 5 ms). A floor build
// with its placement (chests, coins, doors, queued objects, lights, decoration, enemies) of floors 1, 50 and 100
// (goal: under 30 ms) and one chest's contents from its seed (goal: under 50 us).
#include <benchmark/benchmark.h>

#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntityPlaceholder.h"
#include "items/trade/cTreasureData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMaps.h"
#include "world/cChunkManager.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

void setUpRun() {
    static bool done = false;
    if (done) return;
    done = true;
    pf::setLogToStderr(false);
    respack::loadWorldTablesForTools();
    cMapManager::init();
    cChunkManager::init();
    cGameSettings::MODE_ROGUELIKE = true;
    cRogueManager::fullyInit();
    for (int f = 0; f < cRogueManager::MAX_FLOORS; ++f)
        cRogueManager::mFloorSeeds[static_cast<size_t>(f)] = 7919 * f + 13;
}

// What a floor load does between the map-load reset and the floor finish.
void buildFloor(int floorIn) {
    cMapManager::reset_PrepareForNewMapLoad_MapData();
    cRogueManager::mCurrentFloor = floorIn;
    cRogueManager::mMapData->mIndexInDatabase = floorIn;
    cRogueManager::reset_CurrentMap();
    cRogueManager::seed_SetCurrentAndStorePrevious(cRogueManager::mFloorSeeds[static_cast<size_t>(floorIn)]);
    cRogueManager::generate_Map_V001_Layout();
    cRogueManager::mapTexture_Paint();
    cRogueManager::seed_RestoreFromComplete();
}

void BM_RogueFloorBuild(benchmark::State& state) {
    setUpRun();
    const int floor = static_cast<int>(state.range(0));
    for (auto _ : state)
        buildFloor(floor);
    state.counters["tiles"] = static_cast<double>((cRogueManager::mFloorBox.x2 - cRogueManager::mFloorBox.x1 + 1) *
                                                  (cRogueManager::mFloorBox.y2 - cRogueManager::mFloorBox.y1 + 1));
}
BENCHMARK(BM_RogueFloorBuild)->Arg(1)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RogueFloorBuildWithPlacement(benchmark::State& state) {
    setUpRun();
    const int floor = static_cast<int>(state.range(0));
    int objects = 0, enemies = 0;
    for (auto _ : state) {
        cMapObjectPlaceholder::container_ClearAll();
        cEntityPlaceholder::container_ClearAll();
        cMapManager::reset_PrepareForNewMapLoad_MapData();
        cRogueManager::mCurrentFloor = floor;
        cRogueManager::mMapData->mIndexInDatabase = floor;
        cRogueManager::reset_CurrentMap();
        cRogueManager::seed_SetCurrentAndStorePrevious(cRogueManager::mFloorSeeds[static_cast<size_t>(floor)]);
        cRogueManager::generate_Map_V001_Layout();
        cRogueManager::mapObjects_ImportantCalcBasedOnMap();
        cRogueManager::mapObject_SpawnAllPlaced();
        cRogueManager::mapObjects_FinalCalcBasedOnMap();
        cRogueManager::entity_FinalCalcBasedOnMap();
        cRogueManager::mapTexture_Paint();
        cRogueManager::seed_RestoreFromComplete();
        objects = cMapObjectPlaceholder::mStaticArrayTotal;
        enemies = cEntityPlaceholder::mStaticArrayTotal;
    }
    state.counters["objects"] = objects;
    state.counters["enemies"] = enemies;
}
BENCHMARK(BM_RogueFloorBuildWithPlacement)->Arg(1)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RogueChestContents(benchmark::State& state) {
    setUpRun();
    static DBSkillBH skills;
    static DBEquipSlotBH slots;
    static DBElementBH elements;
    static DBItemBH items;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        cLanguage::init();
        skills.loadDatabase();
        slots.loadDatabase();
        elements.loadDatabase();
        items.loadDatabase();
        cRogueManager::init_Items_Treasure();
    }
    cTreasureData t;
    t.mIndexInDatabase = 30 * cRogueManager::MAX_TREASURE_PER_FLOOR;
    int32_t seed = 1;
    for (auto _ : state) {
        t.mRogueSeedGen = seed++;
        cRogueManager::treasure_GenerateNow_FROMGAMEPLAY(&t, nullptr);
        benchmark::DoNotOptimize(t.mReward_Inventory_CurrentGame.get());
    }
}
BENCHMARK(BM_RogueChestContents)->Unit(benchmark::kMicrosecond);

void BM_RogueFloorClear(benchmark::State& state) {
    setUpRun();
    for (auto _ : state) {
        state.PauseTiming();
        buildFloor(100);
        state.ResumeTiming();
        cRogueManager::reset_CurrentMap();
    }
}
BENCHMARK(BM_RogueFloorClear)->Unit(benchmark::kMillisecond);

void BM_RogueFogRepaintFourBlocks(benchmark::State& state) {
    setUpRun();
    buildFloor(5);
    cRogueFogOfWar_Floor& fog = cRogueFogOfWar::mFloor[5];
    const int ex = static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mX);
    const int ey = static_cast<int>(cRogueManager::mMapPosition_EntryPoint.mY);
    for (auto _ : state) {
        state.PauseTiming();
        fog.resetForNewGame();
        // A camera on a block corner 40 tiles off the entry: its four marks fall in four blocks.
        cRogueFogOfWar::notifyVisible((ex + 40) / 11 * 11 + 1, ey / 11 * 11 + 1);
        state.ResumeTiming();
        cRogueFogOfWar::notifyRedraw();
    }
}
BENCHMARK(BM_RogueFogRepaintFourBlocks)->Unit(benchmark::kMicrosecond);

void BM_RogueSaveBlock(benchmark::State& state) {
    setUpRun();
    pf::BinaryWriter w;
    size_t bytes = 0;
    for (auto _ : state) {
        w = pf::BinaryWriter();
        cRogueManager::toSaveString(w);
        pf::BinaryReader r(w.bytes());
        benchmark::DoNotOptimize(cRogueManager::parseFromSaveString(r));
        bytes = w.bytes().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RogueSaveBlock)->Unit(benchmark::kMillisecond);

} // namespace
