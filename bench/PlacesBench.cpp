// The place table's region checks and a town's completion.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/DBPOIBH.h"
#include "entities/cCharacterData.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"

namespace {
struct PlaceTable {
    std::unique_ptr<DBPOIBH> table;
    PlaceTable() {
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
        table = std::make_unique<DBPOIBH>();
        table->loadDatabase();
    }
    ~PlaceTable() {
        table.reset();
        DBPOI::resetAllForTest();
        DBPOIBH::resetNamedRowsForTest();
    }
};
} // namespace

// The walking check of the one-second tick, between Ashwick's square and the open field south of it, so the
// region changes every time (behaviours undone and applied). Aim: under 10 us.
static void BM_RegionCheckWalking(benchmark::State& state) {
    PlaceTable t;
    const cMapPosition inside(386.5f, 606.5f, 0), outside(386.5f, 645.5f, 0);
    bool in = false;
    for (auto _ : state) {
        in = !in;
        DBPOI::discovery_SyncFromMapPosition(in ? inside : outside, true, false, false);
        benchmark::DoNotOptimize(DBPOI::mCurrentlyInsideRegion);
    }
}
BENCHMARK(BM_RegionCheckWalking);

// A map load's check over every row in table order, at a position no row holds. Aim: under 30 us.
static void BM_RegionCheckFullScan150(benchmark::State& state) {
    PlaceTable t;
    const cMapPosition nowhere(5.5f, 5.5f, 0);
    for (auto _ : state) {
        DBPOI::discovery_SyncFromMapPosition(nowhere, false, true, true);
        benchmark::DoNotOptimize(DBPOI::mCurrentlyInsideRegion);
    }
}
BENCHMARK(BM_RegionCheckFullScan150);

// A town of 20 residents and 8 quests, one quest done, recomputed. Aim: under 2 us.
static void BM_TownRecalcProsperity(benchmark::State& state) {
    std::vector<std::unique_ptr<cCharacterData>> folk;
    std::vector<std::unique_ptr<cQuestData>> quests;
    cProsperityData town;
    town.mCharacter_Residents_INITDATABASEPRECOUNT = 20;
    town.mQuest_INITDATABASEPRECOUNT = 8;
    for (int i = 0; i < 20; i++) {
        folk.push_back(std::make_unique<cCharacterData>());
        town.addCharacterToArray(folk.back().get());
    }
    for (int i = 0; i < 8; i++) {
        quests.push_back(std::make_unique<cQuestData>());
        quests.back()->mState = i == 0 ? DBQuest::STATE_COMPLETE : 1;
        town.addQuestToArray(quests.back().get());
    }
    for (auto _ : state) {
        town.recalcProsperity();
        benchmark::DoNotOptimize(town.mValue.mTarget);
    }
}
BENCHMARK(BM_TownRecalcProsperity);
