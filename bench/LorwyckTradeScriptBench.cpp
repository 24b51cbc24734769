// Every script of Lorwyck's merchants and the brooch's owner, built through each schedule state, revived or not,
// over each stage of its quest, from the reused arena: the time of one build (aim: under 20 µs) and the allocations
// (only lines with inserted names allocate). Then the jeweller's count of the 31 power-gem rows over a bag that
// holds nine gems, so the count walks every row: under 2 µs and no allocation.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "items/cInventory.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_Juntilf.h"
#include "support/ResetAll.h"

namespace {

struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
};

using scriptbench::questAt;

void BM_Script_LorwyckTradeEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        using C = DBCharacterBH;
        using D = DBDialogueBH;
        using Q = DBQuestBH;
        const std::vector<Entry> entries{
            {D::rLorwyck_FeastMaker, C::rLorwyck_FeastMaker, Q::rLorwyck_FeastMaker},
            {D::rLorwyck_SheechanFisher, C::rLorwyck_SheechanFisher, Q::rLorwyck_SheechanFisher},
            {D::rLorwyck_Flelsin, C::rLorwyck_Flelsin, Q::rLorwyck_Flelsin},
            {D::rLorwyck_Ilsul, C::rLorwyck_Ilsul, Q::rLorwyck_Ilsul},
            {D::rLorwyck_Onnagr, C::rLorwyck_Onnagr, nullptr},
            {D::rLorwyck_Quen, C::rLorwyck_Quen, nullptr},
            {D::rLorwyck_Lendry, C::rLorwyck_Lendry, nullptr},
            {D::rLorwyck_Drengal, C::rLorwyck_Drengal, Q::rLorwyck_Drengal},
            // The jeweller over the brooch quest's stages, which decide his repair answer.
            {D::rLorwyck_Juntilf, C::rLorwyck_Juntilf, Q::rLorwyck_Yunrul},
            {D::rLorwyck_Werline, C::rLorwyck_Werline, Q::rLorwyck_Werline},
            {D::rLorwyck_Yunrul, C::rLorwyck_Yunrul, Q::rLorwyck_Yunrul},
        };
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        // Enough in hand for every conditional answer.
        if (hero && hero->mInventory) hero->mInventory->addItem(DBItemBH::rGold, 20000, false, false);
        int64_t builds = 0, empty = 0, walked = 0;
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                if (!e.script || !e.character) continue;
                walked++;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                for (int stage = -1; stage <= (e.quest ? 2 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (int schedule = 0; schedule <= 8; schedule++)
                        for (float revived : {0.0f, 5.0f}) {
                            e.character->mScheduleState_Current = schedule;
                            e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                            e.script->dia_Request();
                            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                            if (!cDia::mDiaNode_Entry) empty++;
                            builds++;
                        }
                }
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        const size_t arenaAfterFirst = cDia::arena_NodesMade();
        builds = empty = walked = 0;
        AllocCounter allocs;
        for (auto _ : state)
            walkAll();
        allocs.report(state);
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["arena_growth"] = static_cast<double>(cDia::arena_NodesMade() - arenaAfterFirst);
        // Every script must be there and most cases must build a tree, or the figure times nothing.
        if (walked != static_cast<int64_t>(entries.size()) * state.iterations())
            state.SkipWithError("a script or its character is missing");
        else if (empty * 2 > builds)
            state.SkipWithError("most builds made no tree");
        for (const Entry& e : entries)
            questAt(e.quest, -1);
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
        cDialogueManager::mSource_PlayerEntity = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_LorwyckTradeEveryCase)->Unit(benchmark::kMicrosecond);

void BM_Script_LorwyckJewellerGemCount(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        // Nine of the last kind: one short, so every row is counted.
        if (hero && hero->mInventory && DBItemBH::rJewelers_PowerGem_SkillExpGain)
            hero->mInventory->addItem(DBItemBH::rJewelers_PowerGem_SkillExpGain, 9, false, false);
        bool passed = false;
        AllocCounter allocs;
        for (auto _ : state) {
            passed = cDia_Lorwyck_Juntilf::specialCheck_Got10Gems();
            benchmark::DoNotOptimize(passed);
        }
        allocs.report(state);
        const bool counted =
            hero && hero->mInventory && hero->mInventory->getQuantity(DBItemBH::rJewelers_PowerGem_SkillExpGain) == 9;
        if (!counted || passed) state.SkipWithError("the bag did not hold nine gems, or nine passed");
        cDialogueManager::mSource_PlayerEntity = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_LorwyckJewellerGemCount)->Unit(benchmark::kNanosecond);

} // namespace
