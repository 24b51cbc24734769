// Statuses under load: one physics step of 100 entities carrying three statuses each, a tick action, buffs
// re-applied on expiry and looping or per-tick particle effects from the rows' pools.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "combat/cEntityExtension_Status.h"
#include "content/DBElementBH.h"
#include "content/DBStatusBH.h"
#include "entities/cEntity.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"

namespace {

void BM_StatusStepOf100EntitiesWithThreeStatuses(benchmark::State& state) {
    pf::setLogToStderr(false);
    pf::App::initHeadlessForTest();
    DBElementBH elements;
    elements.loadDatabase();
    DBStatusBH statuses;
    statuses.loadDatabase();
    cStatusData* rows[] = {DBStatusBH::rRegen_HP_Magical, DBStatusBH::rCombat_Physical_Defence_Bonus,
                           DBStatusBH::rMovementSpeed_Bonus};
    std::vector<std::unique_ptr<cEntity>> entities;
    for (int i = 0; i < 100; ++i) {
        entities.push_back(std::make_unique<cEntity>());
        cEntity& e = *entities.back();
        e.setAsPlayer();
        e.mIsActive = true;
        e.mStatTHP = 1e6f;
        e.mStatHP_ = 5e5f;
    }
    // Given again now and then at the same strength: a refresh, so the statuses never run out.
    auto give = [&] {
        for (auto& e : entities)
            for (cStatusData* r : rows) {
                bool wasNew = false;
                cGameChanger::status_Add(e.get(), r, wasNew, 1, false, nullptr, false, false);
            }
    };
    give();
    // Warm-up outside the count: the first ticks, the pools and the buff copies.
    for (int i = 0; i < 100; ++i)
        for (auto& e : entities)
            e->mExtension_Status->updateManual(0.02f);
    AllocCounter allocs;
    int steps = 0;
    for (auto _ : state) {
        for (auto& e : entities)
            e->mExtension_Status->updateManual(0.02f);
        if (++steps % 1000 == 0) give();
    }
    allocs.report(state);
    entities.clear();
    pf::App::shutdownForTest();
    DBStatusBH::resetAllForTest();
}
BENCHMARK(BM_StatusStepOf100EntitiesWithThreeStatuses)->Unit(benchmark::kMicrosecond);

} // namespace
