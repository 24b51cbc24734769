// The named character table of 209 records: building it with its looks and schedules, writing and reading its
// block of the save game, and the once-a-second tick over every record with the overworld's characters placed.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "content/DBCharacterBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "saves/SaveWorld.h"
#include "world/cMapManager.h"

namespace {

void BM_CharacterTableBuild209Rows(benchmark::State& state) {
    savesfixture::SaveWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        DBCharacterBH::resetAllForTest();
        DBCharacter::resetAllForTest();
        auto table = std::make_unique<DBCharacterBH>();
        state.ResumeTiming();
        table->loadDatabase();
        benchmark::DoNotOptimize(DBCharacter::mTotal);
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CharacterTableBuild209Rows)->Unit(benchmark::kMicrosecond);

void BM_CharacterBlockWrite209Records(benchmark::State& state) {
    savesfixture::SaveWorld world;
    savesfixture::SaveWorld::newGame();
    pf::BinaryWriter warm;
    DBCharacterBH::toSaveString(warm);
    const size_t size = warm.bytes().size();
    AllocCounter allocs;
    for (auto _ : state) {
        pf::BinaryWriter w;
        DBCharacterBH::toSaveString(w);
        benchmark::DoNotOptimize(w.bytes().data());
    }
    allocs.report(state);
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_CharacterBlockWrite209Records)->Unit(benchmark::kMicrosecond);

void BM_CharacterBlockRead209Records(benchmark::State& state) {
    savesfixture::SaveWorld world;
    savesfixture::SaveWorld::newGame();
    pf::BinaryWriter w;
    DBCharacterBH::toSaveString(w);
    const std::vector<uint8_t> bytes = w.bytes();
    AllocCounter allocs;
    for (auto _ : state) {
        pf::BinaryReader r(bytes);
        benchmark::DoNotOptimize(DBCharacterBH::parseFromSaveString_(r, 3));
    }
    allocs.report(state);
}
BENCHMARK(BM_CharacterBlockRead209Records)->Unit(benchmark::kMicrosecond);

// What DBCharacter::updateManual does on the frame the one-second clock ticks.
void BM_CharacterTickOneSecond209Records(benchmark::State& state) {
    savesfixture::SaveWorld world;
    savesfixture::SaveWorld::newGame();
    cMapManager::mCurrentMapIndex = 0;
    cEntityPlaceholder::container_ClearAll();
    DBCharacter::spawn_CharactersOnMap(0);
    AllocCounter allocs;
    for (auto _ : state)
        for (int i = 0; i < DBCharacter::mTotal; i++)
            DBCharacter::get(i)->updateManual_1000msUniversalTime();
    allocs.report(state);
    for (auto& c : DBCharacter::mData)
        if (c) c->mLinkedPlaceholder = nullptr;
}
BENCHMARK(BM_CharacterTickOneSecond209Records)->Unit(benchmark::kMicrosecond);

} // namespace
