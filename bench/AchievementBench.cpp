// The achievement hooks one enemy kill runs: the boss test, the killer test, the valchist and dragon ranges and
// the enemies counter, with every row still locked (the slowest ordinary case; an unlock happens once a game).
#include <benchmark/benchmark.h>

#include "content/DBAchievementBH.h"
#include "content/DBEntityBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "platform/Log.h"

namespace {

void BM_AchievementHooksOfOneEnemyKill(benchmark::State& state) {
    pf::setLogToStderr(false);
    DBAchievementBH table;
    table.loadDatabase();
    cEntityData valchist, valchistKing, dragonFire, dragonGold, rat;
    valchist.mIndexInContainer = 100;
    valchistKing.mIndexInContainer = 104;
    dragonFire.mIndexInContainer = 200;
    dragonGold.mIndexInContainer = 205;
    rat.mIndexInContainer = 7;
    DBEntityBH::de_Valchist = &valchist;
    DBEntityBH::de_Valchist_King = &valchistKing;
    DBEntityBH::de_Dragon_Fire = &dragonFire;
    DBEntityBH::de_Dragon_Golden = &dragonGold;
    cEntity hero;
    cPlayerData heroData(&hero);
    hero.mPlayerData = &heroData;
    cEntity enemy;
    enemy.mEntityData = &rat;
    for (auto _ : state) {
        // Below the first threshold, so every kill takes the counting path without unlocking.
        DBAchievementBH::mAchievementStat_TotalEnemiesKilled = 10;
        DBAchievement::mInstance->notify_EnemyKilled(&enemy, &hero);
        benchmark::DoNotOptimize(DBAchievementBH::mAchievementStat_TotalEnemiesKilled);
    }
    hero.mPlayerData = nullptr;
    DBEntityBH::de_Valchist = DBEntityBH::de_Valchist_King = nullptr;
    DBEntityBH::de_Dragon_Fire = DBEntityBH::de_Dragon_Golden = nullptr;
    DBAchievement::resetAllForTest();
    pf::setLogToStderr(true);
}
BENCHMARK(BM_AchievementHooksOfOneEnemyKill)->Unit(benchmark::kNanosecond);

} // namespace
