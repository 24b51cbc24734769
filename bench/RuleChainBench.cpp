// The rule-chain step: one action record of a chain run through the dispatcher (its chance roll, its child chain
// and its index mapped to the rule step it names) on a live player entity, the step itself a plain HP change.
// Chains of 1, 4, 16 and 64 actions (64 is the longest a saved chain may be); "s_per_step" is the time of a chain
// over its length (goal: at most 1 µs). Each run checks that every step of its chain ran.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCounter.h"
#include "entities/cEntity.h"
#include "platform/Log.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"

namespace {

constexpr float START_HP = 1e6f;

void BM_RuleChainStep(benchmark::State& state) {
    pf::setLogToStderr(false);
    const int steps = int(state.range(0));
    cEntity hero;
    hero.setAsPlayer();
    hero.mIsActive = true;
    hero.mStatTHP = 1e9f;
    cAction::Ptr chain;
    for (int i = 0; i < steps; i++)
        chain = cAction::crModHP(-1, true, chain);
    auto run = [&] {
        hero.mStatHP_ = START_HP;
        return cActionManager::processAction(chain.get(), &hero, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
    };
    run();
    if (hero.mStatHP_ != START_HP - float(steps)) {
        state.SkipWithError("the chain did not take one point of health per step");
        return;
    }
    AllocCounter allocs;
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
    allocs.report(state);
    // Seconds per step, shown with its unit's prefix (46n is 46 ns).
    state.counters["s_per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RuleChainStep)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

} // namespace
