// Every Rhunden script's entry, built through each schedule state, revived or not, over each stage of its quest,
// from the reused arena: the time of one build (goal: under 20 us) with no arena growth after the first pass; and
// the creature-party counts of the creature keeper and the creature enthusiast, which must not allocate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "TimeBudget.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/scripts/Rhunden/cDia_Rhunden_Blinmo.h"
#include "story/scripts/Rhunden/cDia_Rhunden_Dlemnir.h"
#include "support/ResetAll.h"

namespace {

// Judged against the average over all builds of a run, so one slow script can hide behind quick
// ones.
constexpr double BUILD_GOAL_US = 20.0;

// One script with the character it speaks for and the quest whose stages it is walked through. The
// pointers are borrowed from the tables; a null quest means the script is built at stage -1 only.
struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
};

using scriptbench::questAt;

// Copies the table pointers as they stand at the call, so it must run after the world has been set
// up; a row still null then stays null in the list.
std::vector<Entry> rhunden() {
    using C = DBCharacterBH;
    using D = DBDialogueBH;
    using Q = DBQuestBH;
    return {
        {D::rRhunden_Chemson, C::rRhunden_Chemson, Q::rRhunden_Chemson},
        {D::rRhunden_Dlemnir, C::rRhunden_Dlemnir, Q::rRhunden_Dlemnir},
        {D::rRhunden_Firsteph, C::rRhunden_Firsteph, nullptr},
        {D::rRhunden_Girello, C::rRhunden_Girello, nullptr},
        {D::rRhunden_Jheniver, C::rRhunden_Jheniver, nullptr},
        {D::rRhunden_Poudlah, C::rRhunden_Poudlah, nullptr},
        {D::rRhunden_SeasonySam, C::rRhunden_SeasonySam, Q::rRhunden_SeasonySam},
        {D::rRhunden_Thenoth, C::rRhunden_Thenoth, Q::rRhunden_Thenoth},
        {D::rRhunden_Troutman, C::rRhunden_Troutman, Q::rRhunden_Troutman},
        {D::rRhunden_Blinmo, C::rRhunden_Blinmo, Q::rRhunden_Blinmo},
        {D::rRhunden_Cadty, C::rRhunden_Cadty, Q::rRhunden_Cadty},
        {D::rRhunden_Quiss, C::rRhunden_Quiss, Q::rRhunden_Quiss},
        {D::rRhunden_Freeis, C::rRhunden_Freeis, Q::rRhunden_Freeis},
        {D::rRhunden_Loppeni, C::rRhunden_Loppeni, Q::rRhunden_Loppeni},
        {D::rRhunden_Saussy, C::rRhunden_Saussy, Q::rRhunden_Saussy},
        {D::rRhunden_SizeableJohn, C::rRhunden_SizeableJohn, Q::rRhunden_SizeableJohn},
        {D::rRhunden_Gubble, C::rRhunden_Gubble, nullptr},
        {D::rRhunden_Mlonten, C::rRhunden_Mlonten, nullptr},
        {D::rRhunden_Oril, C::rRhunden_Oril, nullptr},
    };
}

// One iteration is a whole pass over the list, not one build. With every pointer set, the 12
// entries with a quest give 4 stages x 9 schedules x 2 revival values = 72 builds each and the 7
// without give 18, so a pass makes 990.
void BM_Script_RhundenEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        // Lives in the inner block so that it is destroyed before the closing reset.
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        const std::vector<Entry> entries = rhunden();
        cDialogueManager::mSource_PlayerEntity = savesfixture::SaveWorld::player(0);
        int64_t builds = 0;
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                // Stages run from -1 to 2 with a quest; without one the upper bound is -1 too, so
                // the body still runs once.
                for (int stage = -1; stage <= (e.quest ? 2 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (int schedule = 0; schedule <= 8; schedule++)
                        for (float revived : {0.0f, 5.0f}) {
                            // Both fields are set before the request, so that each build starts
                            // from its own pair of schedule and revival time.
                            e.character->mScheduleState_Current = schedule;
                            e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                            e.script->dia_Request();
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            builds++;
                        }
                }
                // The inner loop ends on 5.0, which would otherwise stay on the character after
                // its turn.
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        const size_t arenaAfterFirst = cDia::arena_NodesMade();
        // Drops the warming pass from the count, since its time is not measured either.
        builds = 0;
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            walkAll();
        // Wall time of all passes together, taken before the reporting below so that its cost
        // stays out. It includes setting the quest stages between builds.
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        // The guard covers a list whose entries were all skipped: no builds gives 0, not a
        // division by zero.
        const double perBuild = builds > 0 ? us / static_cast<double>(builds) : 0.0;
        state.counters["us_per_build"] = perBuild;
        state.counters["arena_growth"] = static_cast<double>(cDia::arena_NodesMade() - arenaAfterFirst);
        // A rate is builds per second; inverted, the counter shows the seconds per build, by the
        // harness's own timing.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        if (cDia::arena_NodesMade() != arenaAfterFirst) state.SkipWithError("the arena grew after the first pass");
        // The time verdict depends on the switch, while the arena check above holds in every
        // configuration. Exactly 20.0 already fails.
        if (TIME_BUDGETS_JUDGED && perBuild >= BUILD_GOAL_US) state.SkipWithError("a build took 20 us or more");
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_RhundenEveryCase)->Unit(benchmark::kMicrosecond);

void BM_Script_RhundenPartyCounts(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        cPlayerData* p = hero->mPlayerData;
        // Kept by value, because the player's list is about to be replaced by pointers to local
        // entities.
        const std::vector<cEntity*> before = p->mCreatureParty_EntityList;
        const int32_t totalBefore = p->mCreatureParty_EntityList_Total;
        // A full party of five, the last a Felworm: every count walks every member.
        std::vector<cEntity> pets(5);
        for (size_t i = 0; i < pets.size(); i++) {
            pets[i].mIsActive = true;
            pets[i].mEntityData = i + 1 == pets.size() ? DBEntityBH::de_Felworm : DBEntityBH::de_Naiad_Fire;
        }
        p->mCreatureParty_EntityList = {&pets[0], &pets[1], &pets[2], &pets[3], &pets[4]};
        p->mCreatureParty_EntityList_Total = 5;
        AllocCounter allocs;
        for (auto _ : state) {
            benchmark::DoNotOptimize(cDia_Rhunden_Dlemnir::specialCheck_Has5Creatures());
            benchmark::DoNotOptimize(cDia_Rhunden_Blinmo::specialCheck_HasACurfian());
            benchmark::DoNotOptimize(cDia_Rhunden_Blinmo::specialCheck_HasAFelworm());
        }
        // Read before the report, so that whatever reporting allocates is not counted against the
        // checks.
        const uint64_t made = allocs.sinceStart();
        allocs.report(state);
        // The harness itself allocates a few times; a count that allocated would show once per iteration.
        if (made >= static_cast<uint64_t>(state.iterations())) state.SkipWithError("the party counts allocate");
        // Put back while the pets still exist: they die at the end of this block, before the world
        // does, and the player's list must not point at them by then.
        p->mCreatureParty_EntityList = before;
        p->mCreatureParty_EntityList_Total = totalBefore;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_RhundenPartyCounts);

} // namespace
