// Every Coulstell and Raderer script's entry, built through each schedule state, revived or not, over each stage of
// its quest, with the quest sub-tree its options lead to and the card challenge of the card players, from the reused
// arena (goal: under 20 us a build); and the shiny-card count a collector's check makes (goal: under 2 us, no
// allocation). A run that misses a goal ends with an error naming it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "TimeBudget.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/ResetAll.h"

namespace {

struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
    // Plays cards: its challenge hook is built too.
    bool cards = false;
};

constexpr double BUILD_GOAL_US = 20.0;
constexpr double SHINY_GOAL_US = 2.0;

using scriptbench::questAt;

// The sub-trees the entry's options lead to, built as play would build them on reaching each delegate node.
void buildDelegates(const cDiaNode* n, int depthIn = 0) {
    for (; n && depthIn < 64; n = n->mDiaNode_Next, depthIn++) {
        if (n->mType == cDiaNode::TYPE_DIACONSTRUCTIONFUNCTION && n->mDiaConstructionFunction) {
            cDiaNode* first = nullptr;
            n->mDiaConstructionFunction(first);
            benchmark::DoNotOptimize(first);
        }
        for (int i = 0; i < n->mDiaNode_ChoicesTotal; i++)
            buildDelegates(n->getChoiceSafe(i), depthIn + 1);
    }
}

std::vector<Entry> entries() {
    using C = DBCharacterBH;
    using D = DBDialogueBH;
    using Q = DBQuestBH;
    return {
        {D::rCoulstell_Dhortu, C::rCoulstell_Dhortu, Q::rCoulstell_Dhortu},
        {D::rCoulstell_Feelidne, C::rCoulstell_Feelidne, nullptr},
        {D::rCoulstell_Nmolm, C::rCoulstell_Nmolm, Q::rCoulstell_Nmolm},
        {D::rCoulstell_Ressem, C::rCoulstell_Ressem, Q::rCoulstell_Ressem},
        {D::rCoulstell_Tranglin, C::rCoulstell_Tranglin, nullptr},
        {D::rCoulstell_Wetfish, C::rCoulstell_Wetfish, Q::rCoulstell_Wetfish},
        {D::rCoulstell_Berrshin, C::rCoulstell_Berrshin, Q::rElmson_Esrell},
        {D::rCoulstell_Flundy, C::rCoulstell_Flundy, Q::rCoulstell_Flundy},
        {D::rCoulstell_Quunb, C::rCoulstell_Quunb, Q::rCoulstell_Quunb},
        {D::rCoulstell_SmallJohn, C::rCoulstell_SmallJohn, nullptr, true},
        {D::rCoulstell_Vennbel, C::rCoulstell_Vennbel, Q::rCoulstell_Vennbel, true},
        {D::rRaderer_Blossun, C::rRaderer_Blossun, Q::rRaderer_Blossun_And_Cradley},
        {D::rRaderer_Cradley, C::rRaderer_Cradley, Q::rRaderer_Blossun_And_Cradley},
        {D::rRaderer_Crossi, C::rRaderer_Crossi, Q::rRaderer_Crossi},
        {D::rRaderer_Dlenfin, C::rRaderer_Dlenfin, nullptr},
        {D::rRaderer_Domyu, C::rRaderer_Domyu, Q::rRaderer_Domyu},
        {D::rRaderer_Gorimene, C::rRaderer_Gorimene, Q::rRaderer_Gorimene, true},
        {D::rRaderer_HotJohn, C::rRaderer_HotJohn, nullptr, true},
        {D::rRaderer_Lonnsad, C::rRaderer_Lonnsad, nullptr},
        {D::rRaderer_Mundurl, C::rRaderer_Mundurl, Q::rRaderer_Mundurl},
        {D::rRaderer_Pepyun, C::rRaderer_Pepyun, nullptr},
        {D::rRaderer_Prylo, C::rRaderer_Prylo, Q::rRhunden_SeasonySam},
        {D::rRaderer_Satdy, C::rRaderer_Satdy, Q::rRaderer_Satdy},
        {D::rRaderer_Slahsh, C::rRaderer_Slahsh, nullptr},
        {D::rRaderer_Wunfeid, C::rRaderer_Wunfeid, Q::rRaderer_Wunfeid},
    };
}

void BM_Script_CoulstellRadererEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        const std::vector<Entry> all = entries();
        cDialogueManager::mSource_PlayerEntity = savesfixture::SaveWorld::player(0);
        int64_t builds = 0;
        auto walkAll = [&] {
            for (const Entry& e : all) {
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                for (int stage = -1; stage <= (e.quest ? 3 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (int schedule = 0; schedule <= 8; schedule++)
                        for (float revived : {0.0f, 5.0f}) {
                            e.character->mScheduleState_Current = schedule;
                            e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                            e.script->dia_Request();
                            buildDelegates(cDia::mDiaNode_Entry);
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            builds++;
                            if (!e.cards) continue;
                            e.script->reset_AboutToStart();
                            benchmark::DoNotOptimize(
                                e.script->cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue());
                            builds++;
                        }
                }
                questAt(e.quest, -1);
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        const size_t before = cDia::arena_NodesMade();
        walkAll();
        const size_t grown = cDia::arena_NodesMade();
        builds = 0;
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            walkAll();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        const double perBuild = builds > 0 ? us / static_cast<double>(builds) : 0.0;
        state.counters["us_per_build"] = perBuild;
        state.counters["arena_first_pass"] = static_cast<double>(grown - before);
        state.counters["arena_growth_after"] = static_cast<double>(cDia::arena_NodesMade() - grown);
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
        if (cDia::arena_NodesMade() != grown) state.SkipWithError("the arena grew after the first pass");
        if (TIME_BUDGETS_JUDGED && builds >= 1000 && perBuild >= BUILD_GOAL_US)
            state.SkipWithError("a build took 20 us or more");
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_CoulstellRadererEveryCase)->Unit(benchmark::kMicrosecond);

// The count over a collection holding every card: the worst case of the scan.
void BM_Script_ShinyCardCount(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        cCardInventory_Player* cards = hero->mPlayerData->mCardInventory.get();
        std::fill(cards->mCardQuantities.begin(), cards->mCardQuantities.end(), 1);
        int found = 0;
        int64_t counts = 0;
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            benchmark::DoNotOptimize(cDia::card_HasPlayerGotShinyCards(110, found));
            benchmark::DoNotOptimize(found);
            counts++;
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const uint64_t made = allocs.sinceStart();
        allocs.report(state);
        const double perCount = counts > 0 ? us / static_cast<double>(counts) : 0.0;
        state.counters["us_per_count"] = perCount;
        state.counters["shiny_found"] = found;
        cDialogueManager::mSource_PlayerEntity = nullptr;
        if (found != (DBCard::mTotal + 1) / 3) state.SkipWithError("the count missed shiny rows");
        // A handful for the harness itself; one per count would be thousands.
        if (made > 16) state.SkipWithError("the count allocates");
        // The harness's first short calibration run is mostly the clock's own cost: only a full run is judged.
        if (TIME_BUDGETS_JUDGED && counts >= 1000 && perCount >= SHINY_GOAL_US)
            state.SkipWithError("a count took 2 us or more");
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_ShinyCardCount)->Unit(benchmark::kNanosecond);

} // namespace
