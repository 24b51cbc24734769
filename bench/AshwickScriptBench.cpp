// Every Ashwick script's entry, built through each schedule state, revived or not, over each stage of its quest,
// from the reused arena: the time of one build, and the allocations (only lines with inserted names allocate).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/ResetAll.h"

namespace {

// One script with its speaker and, if it has one, the quest whose stages it is walked through. All
// three are borrowed pointers.
struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
};

using scriptbench::questAt;

void BM_Script_AshwickEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        // Lives in an inner block, so the saved world is gone before the final resetAll runs.
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        using C = DBCharacterBH;
        using D = DBDialogueBH;
        using Q = DBQuestBH;
        // The list copies the static pointers by value, so it has to be built after newGame; later
        // changes to those statics would not reach it.
        const std::vector<Entry> entries{
            {D::rAshwick_AMourey, C::rAshwick_AMourey, nullptr},
            {D::rAshwick_Henroth, C::rAshwick_Henroth, nullptr},
            {D::rAshwick_Jospeth, C::rAshwick_Jospeth, nullptr},
            {D::rAshwick_WizardessJimeah, C::rAshwick_WizardessJimeah, Q::rAshwick_WizardessJimeah_Alchemy},
            {D::rAshwick_Blonir, C::rAshwick_Blonir, Q::rAshwick_Blonir_SnakeSkin},
            {D::rAshwick_Charloenne, C::rAshwick_Charloenne, Q::rAshwick_Charloenne},
            {D::rAshwick_Flein, C::rAshwick_Flein, Q::rMainQuest},
            {D::rAshwick_Kathein, C::rAshwick_Kathein, nullptr},
            {D::rAshwick_Wolten, C::rAshwick_Wolten, nullptr},
            {D::rAshwick_Foddy, C::rAshwick_Foddy, Q::rAshwick_Foddy_Food},
            {D::rAshwick_MediumJohn, C::rAshwick_MediumJohn, Q::rAshwick_MediumJohn_Food},
            {D::rAshwick_Tobbiun, C::rAshwick_Tobbiun, nullptr},
        };
        cDialogueManager::mSource_PlayerEntity = savesfixture::SaveWorld::player(0);
        int64_t builds = 0;
        // Builds each entry once per combination. Nine schedule states times two revived values
        // make 18 builds a stage. An entry with a quest has six stages, -1 to 4, so 108 builds;
        // one without has only stage -1. With six entries of each kind and no null pointers, a
        // walk is 6 * 108 + 6 * 18 = 756 builds.
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                // An entry whose script or character is null is left out and adds nothing to
                // builds.
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                for (int stage = -1; stage <= (e.quest ? 4 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (int schedule = 0; schedule <= 8; schedule++)
                        for (float revived : {0.0f, 5.0f}) {
                            // The character's state and the quest stage must be set before
                            // dia_Request, which is called afresh for each combination.
                            e.character->mScheduleState_Current = schedule;
                            e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                            e.script->dia_Request();
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            builds++;
                        }
                }
                // The revived time is put back to 0, so the character does not keep the last value
                // tried.
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        // Drops the warming pass from the total, so that builds covers only what was timed.
        builds = 0;
        AllocCounter allocs;
        for (auto _ : state)
            walkAll();
        allocs.report(state);
        // Rate and invert together give elapsed time divided by builds, the time of a single
        // build: 756 builds in 756 microseconds show as one microsecond.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        // Cleared while the world still exists, so the static does not keep pointing at a
        // character after it.
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_AshwickEveryCase)->Unit(benchmark::kMicrosecond);

} // namespace
