// The body table: all rows with their templates, element defences and drops, as load stage 4 builds them.
#include <benchmark/benchmark.h>

#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "entities/DBEntity.h"
#include "entities/cEntityTemplates.h"
#include "platform/Log.h"
#include "text/cLanguage.h"

namespace {
struct Tables {
    DBElementBH elements;
    DBItemBH items;
    Tables() {
        pf::setLogSink([](pf::LogLevel, std::string_view) {});
        cLanguage::init();
        cEntityTemplates::registerAll();
        elements.loadDatabase();
        items.loadDatabase();
        pf::setLogSink({});
    }
};

Tables& tables() {
    static Tables t;
    return t;
}
} // namespace

static void BM_BodyTable_Load(benchmark::State& state) {
    tables();
    // Each load ends with its log line; the measurement leaves them out.
    pf::setLogToStderr(false);
    pf::setLogSink([](pf::LogLevel, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        DBEntityBH::resetAllForTest();
        DBEntity::resetAllForTest();
        state.ResumeTiming();
        DBEntityBH table;
        table.loadDatabase();
        benchmark::DoNotOptimize(DBEntity::mTotal);
    }
    pf::setLogSink({});
    pf::setLogToStderr(true);
}
BENCHMARK(BM_BodyTable_Load)->Unit(benchmark::kMicrosecond)->Iterations(100);
