// The kill harness: a driver (a forked child with the game loaded) saving the four slots in a loop is killed with SIGKILL at a seeded random moment,
// 200 times; after every kill each slot must load in full and hold its previous or its newest save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "SaveWorld.h"

namespace {
using savesfixture::SaveWorld;

// The driver: a child of this process with the whole game already loaded, saving slots 0 to 3 in turn
// forever from firstSlot on, the played hours of round k being firstRound + k. Never returns.
[[noreturn]] void driveSaves(long firstRound, int firstSlot) {
    // As at every start of the game: what a killed write left behind goes first.
    cGameSaveDataBH::removeLeftoverTemporaryFiles();
    for (long k = firstRound;; k++)
        for (int i = 0; i < 4; i++) {
            const int slot = (firstSlot + i) % 4;
            cGameSaveManager::setCurrentGameSaveIndex(slot);
            SaveWorld::slot(slot)->mTimePlayed_H = static_cast<int32_t>(k);
            if (!SaveWorld::slot(slot)->save()) ::_exit(1);
        }
}

} // namespace

TEST(SaveKillHarness, EverySlotHoldsAWholeSaveAfterEachOf200Kills) {
    SaveWorld world;
    SaveWorld::newGame();
    const char* fromEnv = std::getenv("LORWYCK_KILL_SEED");
    const unsigned seed = fromEnv ? static_cast<unsigned>(std::strtoul(fromEnv, nullptr, 10)) : 20261228u;
    std::printf("kill harness seed %u (set LORWYCK_KILL_SEED to repeat another)\n", seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMicros(0, 50000);
    std::array<long, 4> last{-1, -1, -1, -1};
    long next = 1;
    for (int kill = 0; kill < 200; kill++) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0) << "the driver did not start";
        if (pid == 0) driveSaves(next, kill % 4);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::array<long, 4> now{};
        for (int slot = 0; slot < 4; slot++) {
            cGameSaveManager::setCurrentGameSaveIndex(slot);
            const bool exists = pf::Files::exists(SaveWorld::slot(slot)->getFilePath());
            if (!exists) {
                // A slot is only missing before its first save ever finished.
                ASSERT_EQ(last[static_cast<size_t>(slot)], -1) << "slot " << slot << " vanished at kill " << kill;
                now[static_cast<size_t>(slot)] = -1;
                continue;
            }
            ASSERT_TRUE(cGameSaveManager::load_CurrentGameFully()) << "slot " << slot << " at kill " << kill;
            now[static_cast<size_t>(slot)] = SaveWorld::slot(slot)->mTimePlayed_H;
            ASSERT_GE(now[static_cast<size_t>(slot)], last[static_cast<size_t>(slot)]) << "slot " << slot << " went back";
        }
        last = now;
        next = std::max(next, *std::max_element(now.begin(), now.end()) + 1);
    }
    // Every slot was written over and over, not just the first ones of each run.
    for (int slot = 0; slot < 4; slot++)
        EXPECT_GT(last[static_cast<size_t>(slot)], 0) << "slot " << slot;
    // Leftovers of a killed write go at the next start, so at most the last one remains, and then none.
    auto leftovers = [] {
        int n = 0;
        for (const std::string& name : pf::Files::list(SaveWorld::slot(0)->getPath("")))
            n += name.find(".tmp") != std::string::npos;
        return n;
    };
    EXPECT_LE(leftovers(), 1);
    cGameSaveDataBH::removeLeftoverTemporaryFiles();
    EXPECT_EQ(leftovers(), 0);
}
