// The attack table: building every row with its templates, and one pick from a player weapon's set.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "combat/DBProjectile.h"
#include "combat/cProjectileData_Container.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "platform/Log.h"

namespace {
struct Tables {
    DBElementBH elements;
    DBStatusBH statuses;
    Tables() {
        cProjectileTemplates::registerAll();
        elements.loadDatabase();
        statuses.loadDatabase();
    }
};

Tables& tables() {
    static Tables t;
    return t;
}
} // namespace

// The whole load of the table: rows, template entries with their pools, the sets, the schools and the traps.
static void BM_ProjectileTable_Load(benchmark::State& state) {
    tables();
    // Each load ends with its log line; the measurement leaves them out.
    pf::setLogToStderr(false);
    pf::setLogSink([](pf::LogLevel, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        DBProjectile::resetAllForTest();
        state.ResumeTiming();
        DBProjectileBH table;
        table.loadDatabase();
        benchmark::DoNotOptimize(DBProjectile::mTotal);
    }
    pf::setLogSink({});
    pf::setLogToStderr(true);
}
BENCHMARK(BM_ProjectileTable_Load)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A swing's pick from the five-row dual-wield set, never repeating the last swing.
static void BM_ProjectileTable_ResolveFiveRowSet(benchmark::State& state) {
    tables();
    DBProjectile::resetAllForTest();
    DBProjectileBH table;
    pf::setLogSink([](pf::LogLevel, std::string_view) {});
    table.loadDatabase();
    pf::setLogSink({});
    const cProjectileData_Container& set = DBProjectileBH::mCombatData_Player_Melee1H_DualWield;
    cProjectileData* previous = set.resolve(0);
    AllocCounter allocs;
    for (auto _ : state) {
        cProjectileData* got = nullptr;
        set.resolve(got, true, false, previous);
        previous = got;
        benchmark::DoNotOptimize(got);
    }
    allocs.report(state);
}
BENCHMARK(BM_ProjectileTable_ResolveFiveRowSet);
