#include <benchmark/benchmark.h>

#include <string>

#include "items/cItemData.h"
#include "text/cLanguage.h"

// Filling the whole text table, as start-up does once.
static void BM_LanguageInit(benchmark::State& state) {
    for (auto _ : state) {
        cLanguage::init();
        benchmark::DoNotOptimize(cLanguage::STATUS_LANGUAGE.data());
    }
}
BENCHMARK(BM_LanguageInit)->Unit(benchmark::kMicrosecond);

// A catch message and a visual-log line, the kind of text a frame may build.
static void BM_LanguageMessages(benchmark::State& state) {
    cLanguage::init();
    cItemData fish;
    fish.mItemName = "鲑鱼";
    std::string title;
    for (auto _ : state) {
        std::string a = cLanguage::FISHING_COMPLETE(&fish, 42.37f, true, true);
        std::string b = cLanguage::EXPERIENCE_GAINED_MESSAGE(123456.0f, title);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_LanguageMessages)->Unit(benchmark::kMicrosecond);
