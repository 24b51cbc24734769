// Every script of Lorwyck's townsfolk quests and castle lines, built through each stage of its quest, revived or
// not, with the north gate shut and open, and as a card challenge through the generic card script, from the
// reused arena: the time of one build (the goal is under 20 µs), the arena's growth after the first pass (none),
// and the allocations (only lines with inserted names allocate).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "TimeBudget.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cCharacterData.h"
#include "saves/SaveWorld.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "support/ResetAll.h"

namespace {

// Compared with the mean over all builds of the timed loop, so one slow script can hide among
// quick ones. The test uses >=, so a mean of exactly 20.0 already fails.
constexpr double GOAL_MICROSECONDS_PER_BUILD = 20.0;

// Plain pointers to table rows, none owned here. A null quest means the script is built at stage
// -1 alone.
struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
};

using scriptbench::questAt;

// One untimed pass warms the arena, then each iteration repeats the whole walk. With every row and
// the card script present, a pass covers 50 script-and-stage pairs (6 quests x 4, the main quest's
// 12, 14 rows without a quest), times 4 for gate and revival, times 2 scripts: 400 builds.
void BM_Script_LorwyckFolkEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        // The inner block ends this world's life before the closing resetAll runs.
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        using C = DBCharacterBH;
        using D = DBDialogueBH;
        using Q = DBQuestBH;
        const std::vector<Entry> entries{
            {D::rLorwyck_Yenderh, C::rLorwyck_Yenderh, Q::rLorwyck_Yenderh},
            {D::rLorwyck_Ingirn, C::rLorwyck_Ingirn, Q::rLorwyck_Ingirn},
            {D::rLorwyck_Plonbun, C::rLorwyck_Plonbun, Q::rLorwyck_Plonbun},
            {D::rLorwyck_Steeph, C::rLorwyck_Steeph, Q::rLorwyck_Steeph},
            {D::rLorwyck_Khennle, C::rLorwyck_Khennle, Q::rLorwyck_Khennle},
            {D::rLorwyck_Uunndal, C::rLorwyck_Uunndal, Q::rLorwyck_Uunndal},
            {D::rLorwyck_AhdVisse, C::rLorwyck_AhdVisse, Q::rMainQuest},
            {D::rLorwyck_RoyalJohn, C::rLorwyck_RoyalJohn, nullptr},
            {D::rLorwyck_Rehtu, C::rLorwyck_Rehtu, nullptr},
            {D::rLorwyck_Betrie, C::rLorwyck_Betrie, nullptr},
            {D::rLorwyck_Briijor, C::rLorwyck_Briijor, nullptr},
            {D::rLorwyck_Crundle, C::rLorwyck_Crundle, nullptr},
            {D::rLorwyck_Dheson, C::rLorwyck_Dheson, nullptr},
            {D::rLorwyck_Erelisn, C::rLorwyck_Erelisn, nullptr},
            {D::rLorwyck_Grelson, C::rLorwyck_Grelson, nullptr},
            {D::rLorwyck_Huoling, C::rLorwyck_Huoling, nullptr},
            {D::rLorwyck_Illnoit, C::rLorwyck_Illnoit, nullptr},
            {D::rLorwyck_Wruen, C::rLorwyck_Wruen, nullptr},
            {D::rLorwyck_Ylondor, C::rLorwyck_Ylondor, nullptr},
            {D::rLorwyck_Leatle, C::rLorwyck_Leatle, nullptr},
            {D::rLorwyck_Relhin, C::rLorwyck_Relhin, nullptr},
        };
        cSwitchData* gate = DBSwitch::getSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        cDialogueManager::mSource_PlayerEntity = savesfixture::SaveWorld::player(0);
        int64_t builds = 0;
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                // A skipped row adds nothing to builds, so the mean covers only scripts that ran.
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                // The main quest runs stages -1 to 10, another quest -1 to 2, and a row without
                // one takes the single pass at -1.
                for (int stage = -1; stage <= (e.quest == Q::rMainQuest ? 10 : e.quest ? 2 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (bool open : {false, true})
                        for (float revived : {0.0f, 5.0f}) {
                            if (gate) gate->mIsActive = open;
                            e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                            e.script->dia_Request();
                            // Both requests leave their result in the same static entry node, so
                            // it is consumed here before the card script replaces it.
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            if (D::rCardGame) D::rCardGame->dia_Request();
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            builds += D::rCardGame ? 2 : 1;
                        }
                }
                // The inner loop ends on 5.0, which would otherwise stay on the character.
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        const size_t arena = cDia::arena_NodesMade();
        // The warm-up's builds are dropped because the clock below covers only the timed passes;
        // keeping them would make the mean too low.
        builds = 0;
        AllocCounter allocs;
        // Timed by hand as well, since the mean must be known inside this function to be judged.
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            walkAll();
        const double micros =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        // Rate and invert together give time per build: 400 builds in 4 ms show as 10 µs.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        const double perBuild = builds > 0 ? micros / static_cast<double>(builds) : 0.0;
        state.counters["us_per_build"] = perBuild;
        state.counters["arena_growth"] = static_cast<double>(cDia::arena_NodesMade() - arena);
        // Arena growth fails the run even where time budgets are not judged, and it is tested
        // first, so a run reports one error at most.
        if (cDia::arena_NodesMade() != arena)
            state.SkipWithError("the arena grew after the first pass");
        else if (TIME_BUDGETS_JUDGED && perBuild >= GOAL_MICROSECONDS_PER_BUILD)
            state.SkipWithError("a build took 20 microseconds or more");
        // Each walk ends with the gate open, the last value of its loop.
        if (gate) gate->mIsActive = false;
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    testsupport::resetAll();
}
// The time shown in this unit is for a whole pass; the cost of one build is in the counters.
BENCHMARK(BM_Script_LorwyckFolkEveryCase)->Unit(benchmark::kMicrosecond);

} // namespace
