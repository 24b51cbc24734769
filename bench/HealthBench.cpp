// The health family under load: a three-action chain of HP actions through the dispatcher on a live
// player entity, and 100 hits with their floating numbers.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "world/cMapHPBar.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

namespace {

// So much health that no run of the benchmark can kill it.
void makeTough(cEntity& e) {
    e.mIsActive = true;
    e.mStatTHP = 1e9f;
    e.mStatHP_ = 5e8f;
}

void BM_HPChainThroughTheDispatcher(benchmark::State& state) {
    pf::setLogToStderr(false);
    cEntity hero;
    hero.setAsPlayer();
    makeTough(hero);
    auto chain = cAction::crModHP(
        -1, false,
        cAction::crModHP_Percent(-1e-9f, false, cAction::crModHP_AmountAndPercent(-0.5f, 0, false, nullptr)));
    // Warm-up outside the count.
    cActionManager::processAction(chain.get(), &hero, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    AllocCounter allocs;
    for (auto _ : state) {
        bool ok = cActionManager::processAction(chain.get(), &hero, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(ok);
    }
    allocs.report(state);
}
BENCHMARK(BM_HPChainThroughTheDispatcher);

// The numbers and bars come from the game's own pools: the first round fills them, later hits reuse them.
void BM_ModifyHPWithMapTextOn100Entities(benchmark::State& state) {
    pf::setLogToStderr(false);
    pf::App::initHeadlessForTest();
    cWorldTemplates::registerAll();
    cSpawnManager::mPrefab_MapText =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT);
    cSpawnManager::mPrefab_GUI_MapHPBar =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
    cMapText::resetAllForTest();
    cMapHPBar::resetAllForTest();
    std::vector<std::unique_ptr<cEntity>> entities;
    for (int i = 0; i < 100; ++i) {
        entities.push_back(std::make_unique<cEntity>());
        makeTough(*entities.back());
    }
    for (auto& e : entities)
        cGameChanger::modifyHP(e.get(), -1, nullptr, true, false);
    AllocCounter allocs;
    for (auto _ : state) {
        for (auto& e : entities)
            cGameChanger::modifyHP(e.get(), -1, nullptr, true, false);
        benchmark::ClobberMemory();
    }
    allocs.report(state);
    state.counters["texts"] = static_cast<double>(cMapText::mStaticArrayTotal);
    state.counters["bars"] = static_cast<double>(cMapHPBar::mStaticArrayTotal);
    cMapText::resetAllForTest();
    cMapHPBar::resetAllForTest();
    entities.clear();
    pf::App::shutdownForTest();
}
BENCHMARK(BM_ModifyHPWithMapTextOn100Entities);

} // namespace
