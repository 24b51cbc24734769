// The save file: building the bytes of a late normal game and of a roguelike run with 40 floors (goals: under
// 1 ms and 3 ms, no reallocation of the buffer), a whole save (build, atomic write, flush, rename; goal: at most
// 1.5 x a plain write-and-flush of the same bytes to the same folder), parsing alone (under 1.5 ms and 4 ms:
// the full load less the new game built alone), a full load with its new-game build (under 10 ms) beside a
// plain read of the same bytes, and four header reads (under 2 ms). The sizes are reported as counters.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManager.h"
#include "tools/respack/cSaveFileWriter.h"

namespace {

using W = respack::cSaveFileWriter;

// The whole game loaded once for every benchmark here, with a late game in slot 0.
struct SaveBenchWorld {
    std::string dataDir;
    SaveBenchWorld() {
        pf::setLogToStderr(false);
        dataDir =
            (std::filesystem::temp_directory_path() / ("lorwyck_save_bench_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dataDir);
        W::loadGameForTools(LORWYCK_RESOURCES_DIR, dataDir);
    }
    static SaveBenchWorld& get() {
        static SaveBenchWorld w;
        return w;
    }
};

cGameSaveDataBH* slot(int i) {
    return static_cast<cGameSaveDataBH*>(cGameSaveManager::getSafe(i));
}

void makeGame(int rogueFloors) {
    SaveBenchWorld::get();
    cGameSettings::MODE_ROGUELIKE = false;
    cNewGameManager::mInstance->newGame_Create(slot(0), false);
    W::makeLateGame(rogueFloors);
}

void buildBytes(benchmark::State& state, int rogueFloors) {
    makeGame(rogueFloors);
    size_t size = 0;
    bool grew = false;
    for (auto _ : state) {
        pf::BinaryWriter w;
        w.reserve(cGameSaveDataBH::SAVE_BUFFER_RESERVE);
        const size_t capacity = w.capacity();
        slot(0)->save_BinaryContent(w);
        grew = grew || w.capacity() != capacity;
        size = w.size();
        benchmark::DoNotOptimize(w.bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["reallocated"] = grew ? 1 : 0;
}

void BM_Save_BuildBytes_LateGame(benchmark::State& state) {
    buildBytes(state, 0);
}
void BM_Save_BuildBytes_Rogue40Floors(benchmark::State& state) {
    buildBytes(state, 40);
}

// Save after save, each waiting for the earlier write: what the disk can take, write and flush included.
void BM_Save_WholeSave_Atomic(benchmark::State& state) {
    makeGame(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(slot(0)->save());
        slot(0)->save_Finish(true);
    }
}

// What a save costs the frame it is made in (F5, an autosave, a map change): the bytes built and handed to the
// background writer, the disk's work waited for outside the timing. Goal: at most 2 ms.
void BM_Save_FrameCost(benchmark::State& state) {
    makeGame(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(slot(0)->save());
        state.PauseTiming();
        slot(0)->save_Finish(true);
        state.ResumeTiming();
    }
}

// The same with the caches swept before each save, as in the game, where a save comes minutes after the last and
// finds the tables' rows (and its own code) in memory only: what the frame of an autosave or F5 really pays.
// Goal: at most 0.3 ms.
void BM_Save_FrameCost_ColdCaches(benchmark::State& state) {
    makeGame(0);
    // Twice the last-level cache, written through, so nothing a save reads is left in any cache.
    std::vector<uint8_t> sweep(64u << 20);
    uint8_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        slot(0)->save_Finish(true);
        ++round;
        for (size_t i = 0; i < sweep.size(); i += 64)
            sweep[i] = round;
        benchmark::DoNotOptimize(sweep.data());
        state.ResumeTiming();
        benchmark::DoNotOptimize(slot(0)->save());
    }
    slot(0)->save_Finish(true);
}

// The same bytes written to the same folder with one write and one flush, no temporary file, no rename.
void BM_Save_PlainWriteAndFlush(benchmark::State& state) {
    makeGame(0);
    std::vector<uint8_t> bytes;
    slot(0)->save_BuildBytes(bytes);
    const std::string path = slot(0)->getPath("plain_write.bin");
    for (auto _ : state) {
        std::vector<uint8_t> built;
        slot(0)->save_BuildBytes(built);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, built.data(), built.size()));
        ::fsync(fd);
        ::close(fd);
    }
}

// The two above, one after the other in every iteration: on a disk shared with other work the flush times
// drift by several times within a run, so the ratio is read from pairs taken side by side.
void BM_Save_WholeSaveOverPlainWrite_Paired(benchmark::State& state) {
    makeGame(0);
    const std::string path = slot(0)->getPath("plain_write.bin");
    using Clock = std::chrono::steady_clock;
    double atomicSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(slot(0)->save());
        slot(0)->save_Finish(true);
        const auto t1 = Clock::now();
        std::vector<uint8_t> built;
        slot(0)->save_BuildBytes(built);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, built.data(), built.size()));
        ::fsync(fd);
        ::close(fd);
        const auto t2 = Clock::now();
        atomicSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    pf::Files::waitForFolderFlushes();
    state.counters["atomic_us"] = atomicSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["plain_us"] = plainSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = plainSeconds > 0 ? atomicSeconds / plainSeconds : 0;
}

void BM_Save_HeaderRead_LateGame(benchmark::State& state) {
    makeGame(0);
    std::vector<uint8_t> bytes;
    slot(0)->save_BuildBytes(bytes);
    for (auto _ : state) {
        pf::BinaryReader r(bytes);
        benchmark::DoNotOptimize(slot(0)->load_BinaryContent(r, true));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void fullLoad(benchmark::State& state, int rogueFloors) {
    makeGame(rogueFloors);
    std::vector<uint8_t> bytes;
    slot(0)->save_BuildBytes(bytes);
    for (auto _ : state) {
        pf::BinaryReader r(bytes);
        benchmark::DoNotOptimize(slot(0)->load_BinaryContent(r, false));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_Save_FullLoadWithNewGame_LateGame(benchmark::State& state) {
    fullLoad(state, 0);
}
void BM_Save_FullLoadWithNewGame_Rogue40Floors(benchmark::State& state) {
    fullLoad(state, 40);
}

void BM_Save_NewGameAlone(benchmark::State& state) {
    makeGame(0);
    for (auto _ : state)
        cNewGameManager::mInstance->newGame_Create(slot(0), false);
}

void BM_Save_PlainReadOfTheFile(benchmark::State& state) {
    makeGame(0);
    slot(0)->save();
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        benchmark::DoNotOptimize(pf::Files::readAllBytes(slot(0)->getFilePath(), bytes));
    }
}

void BM_Save_FourHeaderReads(benchmark::State& state) {
    makeGame(0);
    for (int i = 0; i < 4; i++) {
        cGameSaveManager::setCurrentGameSaveIndex(i);
        slot(i)->save();
    }
    cGameSaveManager::setCurrentGameSaveIndex(0);
    for (auto _ : state)
        for (int i = 0; i < 4; i++)
            benchmark::DoNotOptimize(cGameSaveManager::load_HeaderData(i, true));
}

} // namespace

BENCHMARK(BM_Save_BuildBytes_LateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_BuildBytes_Rogue40Floors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_WholeSave_Atomic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_FrameCost)->Unit(benchmark::kMicrosecond);
// A sweep takes a few milliseconds outside the timing: a fixed count keeps the run short.
BENCHMARK(BM_Save_FrameCost_ColdCaches)->Unit(benchmark::kMicrosecond)->Iterations(150);
BENCHMARK(BM_Save_PlainWriteAndFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_WholeSaveOverPlainWrite_Paired)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_HeaderRead_LateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_FullLoadWithNewGame_LateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_FullLoadWithNewGame_Rogue40Floors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_NewGameAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_PlainReadOfTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_FourHeaderReads)->Unit(benchmark::kMicrosecond);
