// Building the shop table and the chest table as the loading stages build them, and the chests' save block
// written and read with every chest unchanged, as in most saves.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "content/DBTreasureBH.h"
#include "items/trade/DBShop.h"
#include "items/trade/DBTreasure.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Log.h"
#include "support/ResetAll.h"
#include "text/cLanguage.h"

namespace {

// The tables the shops and chests read, loaded once per benchmark.
struct ContentWorld {
    DBSkillBH skills;
    DBEquipSlotBH slots;
    DBElementBH elements;
    DBStatusBH statuses;
    // Constructed but not loaded, unlike the five other tables.
    DBQuestBH quests;
    DBItemBH items;
    ContentWorld() {
        pf::setLogToStderr(false);
        cLanguage::init();
        skills.loadDatabase();
        slots.loadDatabase();
        elements.loadDatabase();
        statuses.loadDatabase();
        items.loadDatabase();
    }
    ~ContentWorld() {
        // A destructor's body runs before the members are destroyed, so the reset happens while
        // the tables above still exist.
        testsupport::resetAll();
        pf::setLogToStderr(true);
    }
};

// The world is declared before the shop table and so is destroyed after it; its closing reset
// comes last.
void BM_ShopTableBuild(benchmark::State& state) {
    ContentWorld world;
    DBShopBH shops;
    for (auto _ : state) {
        // Every build starts from a reset table, as a loading stage would; the reset itself is
        // inside the timing.
        DBShop::resetAllForTest();
        shops.loadDatabase();
        benchmark::DoNotOptimize(DBShop::mTotal);
    }
}
BENCHMARK(BM_ShopTableBuild)->Unit(benchmark::kMicrosecond);

void BM_ChestTableBuild(benchmark::State& state) {
    ContentWorld world;
    DBTreasureBH chests;
    for (auto _ : state) {
        DBTreasure::resetAllForTest();
        chests.loadDatabase();
        benchmark::DoNotOptimize(DBTreasure::mTotal);
    }
}
BENCHMARK(BM_ChestTableBuild)->Unit(benchmark::kMillisecond);

void BM_ChestBlockWrite_299Unchanged(benchmark::State& state) {
    ContentWorld world;
    DBTreasureBH chests;
    chests.loadDatabase();
    // Makes each chest's current contents equal its defaults, which is the unchanged state this
    // benchmark measures. It has to follow the load that fills in those defaults.
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    for (auto _ : state) {
        // A new writer each time, with nothing reserved, so any growth of its buffer is part of
        // the measured time.
        pf::BinaryWriter w;
        DBTreasureBH::toSaveString(w);
        benchmark::DoNotOptimize(w.bytes().data());
    }
}
BENCHMARK(BM_ChestBlockWrite_299Unchanged)->Unit(benchmark::kMicrosecond);

void BM_ChestBlockRead_299Unchanged(benchmark::State& state) {
    ContentWorld world;
    DBTreasureBH chests;
    chests.loadDatabase();
    DBTreasure::reset_FinallyCopyAllDefaultInvToCurrent();
    pf::BinaryWriter w;
    DBTreasureBH::toSaveString(w);
    // The block is written once, outside the timing, and every iteration parses these same bytes.
    const std::vector<uint8_t> bytes = w.bytes();
    for (auto _ : state) {
        // A reader moves forward as it is read, so each parse needs a new one that starts at the
        // first byte.
        pf::BinaryReader r(bytes);
        benchmark::DoNotOptimize(DBTreasureBH::parseFromSaveString_(r));
    }
}
BENCHMARK(BM_ChestBlockRead_299Unchanged)->Unit(benchmark::kMicrosecond);

} // namespace
