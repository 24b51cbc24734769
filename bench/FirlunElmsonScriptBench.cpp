// Every Firlun and Elmson merchant's and teacher's entry, built through each schedule state, revived or not,
// over each stage of its quest, with the ghosts about and gone, the saw held and not, the gifts given and not, and
// each quest delegate built on top: the time of one build, which must stay under 20 µs, and the arena, which must
// not grow after the first pass.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "TimeBudget.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "items/cInventory.h"
#include "saves/SaveWorld.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "story/scripts/Elmson/cDia_Elmson_GemmyLeGem.h"
#include "story/scripts/Elmson/cDia_Elmson_Mitten.h"
#include "story/scripts/Elmson/cDia_Elmson_Pleon.h"
#include "story/scripts/Elmson/cDia_Elmson_Vlendo.h"
#include "story/scripts/Elmson/cDia_Elmson_Winholo.h"
#include "story/scripts/Firlun/cDia_Firlun_FishyTim.h"
#include "story/scripts/Firlun/cDia_Firlun_Hoppson.h"
#include "story/scripts/Firlun/cDia_Firlun_Milland.h"
#include "story/scripts/Firlun/cDia_Firlun_Rilleno.h"
#include "support/ResetAll.h"

namespace {

// Compared with the mean over whole passes, not with the slowest single build. A mean of exactly
// 20.0 already counts as too slow.
constexpr double BUILD_BUDGET_US = 20.0;

// One row of the table that walkAll goes through. The pointers are borrowed, never freed here; a
// row whose script or character is null is skipped whole, its delegates included.
struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
    // The script's quest delegates, built after the entry as play would reach them.
    std::vector<std::function<void(cDiaNode*&)>> delegates;
};

using scriptbench::questAt;

// Writes the flag straight into the switch's data; an index for which getSafe gives null is passed
// over silently.
void switchSet(int indexIn, bool onIn) {
    if (cSwitchData* s = DBSwitch::getSafe(indexIn)) s->mIsActive = onIn;
}

// Turns a script's member function into a plain callable. S is deduced from the method alone and
// the cast to it is unchecked, so the caller must pair each method with a script of that very
// class. A null script may be bound, because walkAll skips its row before calling anything.
template <class S> std::function<void(cDiaNode*&)> bound(cDia* d, void (S::*m)(cDiaNode*&)) {
    return [d, m](cDiaNode*& first) { (static_cast<S*>(d)->*m)(first); };
}

// One iteration is one full walkAll. With all 12 rows present that is 2 holdings x 2 worlds x 12
// entries x 4 stages x 9 schedules x 2 revival times = 3456 requests, plus the delegates on top.
void BM_Script_FirlunElmsonEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        using C = DBCharacterBH;
        using D = DBDialogueBH;
        using Q = DBQuestBH;
        // The table copies the static pointers as they stand now, and bound captures the script
        // the same way, so it has to be filled after newGame and not before.
        const std::vector<Entry> entries{
            {D::rFirlun_Coswin, C::rFirlun_Coswin, Q::rFirlun_MagicSaw, {}},
            {D::rFirlun_Dornir, C::rFirlun_Dornir, Q::rFirlun_Dornir_Goblin, {}},
            {D::rFirlun_Fithswin, C::rFirlun_Fithswin, Q::rFirlun_Fithswin_OpenGate, {}},
            {D::rFirlun_FishyTim,
             C::rFirlun_FishyTim,
             Q::rFirlun_FishyTim_TeachFishing,
             {bound(D::rFirlun_FishyTim, &cDia_Firlun_FishyTim::diaConstruct_Quest),
              bound(D::rFirlun_FishyTim, &cDia_Firlun_FishyTim::diaConstruct_Quest_Accept),
              bound(D::rFirlun_FishyTim, &cDia_Firlun_FishyTim::diaConstruct_Quest_GiveSalad),
              bound(D::rFirlun_FishyTim, &cDia_Firlun_FishyTim::diaConstruct_Quest_GiveFish)}},
            {D::rFirlun_Hoppson,
             C::rFirlun_Hoppson,
             Q::rFirlun_Metalwork,
             {bound(D::rFirlun_Hoppson, &cDia_Firlun_Hoppson::diaConstruct_Quest)}},
            {D::rFirlun_Milland,
             C::rFirlun_Milland,
             Q::rFirlun_ArmourSmithing,
             {bound(D::rFirlun_Milland, &cDia_Firlun_Milland::diaConstruct_Quest)}},
            {D::rFirlun_Rilleno,
             C::rFirlun_Rilleno,
             Q::rFirlun_MagicWeaving,
             {bound(D::rFirlun_Rilleno, &cDia_Firlun_Rilleno::diaConstruct_Quest)}},
            {D::rElmson_GemmyLeGem,
             C::rElmson_GemmyLeGem,
             Q::rElmson_GemmyLeGem,
             {bound(D::rElmson_GemmyLeGem, &cDia_Elmson_GemmyLeGem::diaConstruct_Quest),
              bound(D::rElmson_GemmyLeGem, &cDia_Elmson_GemmyLeGem::diaConstruct_Quest_Sub)}},
            {D::rElmson_Mitten,
             C::rElmson_Mitten,
             Q::rElmson_Mitten,
             {bound(D::rElmson_Mitten, &cDia_Elmson_Mitten::diaConstruct_Quest)}},
            {D::rElmson_Pleon,
             C::rElmson_Pleon,
             Q::rElmson_Pleon,
             {bound(D::rElmson_Pleon, &cDia_Elmson_Pleon::diaConstruct_Quest)}},
            {D::rElmson_Vlendo,
             C::rElmson_Vlendo,
             Q::rElmson_Vlendo,
             {bound(D::rElmson_Vlendo, &cDia_Elmson_Vlendo::diaConstruct_Quest),
              bound(D::rElmson_Vlendo, &cDia_Elmson_Vlendo::diaConstruct_Quest_StuffedToy)}},
            {D::rElmson_Winholo,
             C::rElmson_Winholo,
             Q::rElmson_Winholo,
             {bound(D::rElmson_Winholo, &cDia_Elmson_Winholo::diaConstruct_Quest)}},
        };
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        // Without a player the bag is null and holdAll does nothing, so the two holding halves
        // would then run alike.
        cInventory* bag = hero ? hero->mInventory : nullptr;
        // The hand-in branches are built too: the player holds everything the tasks ask for on the second half.
        const std::vector<std::pair<cItemData*, int64_t>> handIns{{DBItemBH::rQuestItem_MagicSaw, 1},
                                                                  {DBItemBH::rGoblinEye, 20},
                                                                  {DBItemBH::rCooking_FriedRatTailSalad, 1},
                                                                  {DBItemBH::rFish_Dirty, 15},
                                                                  {DBItemBH::rQuestItem_SlateOfPoetry, 1},
                                                                  {DBItemBH::rSmithing_Ingot_Iron_S, 20},
                                                                  {DBItemBH::rGoblinBlood, 25},
                                                                  {DBItemBH::rHirnScale, 25},
                                                                  {DBItemBH::rFish_Pike, 7},
                                                                  {DBItemBH::rQuestItem_StolenGoods, 1},
                                                                  {DBItemBH::rIron_Helm, 15}};
        // Brings the bag to a known state whatever it held: the full count of each item is taken
        // out first and the wanted number put in after. Calling it with true twice therefore
        // leaves 20 goblin eyes, not 40.
        auto holdAll = [&](bool onIn) {
            if (!bag) return;
            for (const auto& [item, n] : handIns) {
                const int64_t held = bag->getQuantity(item);
                if (held > 0) bag->removeQuantity(item, held, false, false);
                if (onIn) bag->addItem(item, n, false, false);
            }
        };
        int64_t builds = 0;
        // Each pass sets the same states in the same order, beginning again with an empty-handed
        // player. That repetition is what lets the node count after the first pass be compared
        // with the count at the end.
        auto walkAll = [&] {
            for (bool holding : {false, true}) {
                holdAll(holding);
                for (bool world : {false, true}) {
                    // The main quest done, the gate open, the gifts given, the smelting and fishing lessons at their
                    // steps, and the toy's quest at its start: every gate of the scripts on and then off.
                    questAt(Q::rMainQuest, world ? 10 : -1);
                    questAt(Q::rElmson_Deeslthin, world ? 0 : -1);
                    switchSet(16, world);
                    switchSet(661, world);
                    switchSet(662, world);
                    for (const Entry& e : entries) {
                        if (!e.script || !e.character) continue;
                        // The request below takes no arguments, so the partner, the quest stages
                        // and the character's state must all be in place before it.
                        cDialogueManager::mSource_TalkingToCharacter = e.character;
                        for (int stage = -1; stage <= 2; stage++) {
                            questAt(e.quest, stage);
                            // The two lesson quests follow the world flag, except where one is the
                            // entry's own quest: there the write would undo the stage just set.
                            // Hoppson at stage 2 keeps Metalwork at 2, while Milland sees it at 1
                            // or -1.
                            if (e.quest != Q::rFirlun_Metalwork) questAt(Q::rFirlun_Metalwork, world ? 1 : -1);
                            if (e.quest != Q::rFirlun_FishyTim_TeachFishing)
                                questAt(Q::rFirlun_FishyTim_TeachFishing, world ? 1 : -1);
                            for (int schedule = 0; schedule <= 8; schedule++)
                                for (float revived : {0.0f, 5.0f}) {
                                    e.character->mScheduleState_Current = schedule;
                                    e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                                    e.script->dia_Request();
                                    benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                                    builds++;
                                }
                            // These run after the 18 requests of the stage, so they see the last
                            // values left by the loops: schedule 8 and 5.0 of revival time. They
                            // are not added to builds.
                            for (const auto& d : e.delegates) {
                                // Starts from null for each delegate, so no node of the previous
                                // one is carried over.
                                cDiaNode* first = nullptr;
                                d(first);
                                benchmark::DoNotOptimize(first);
                            }
                        }
                        e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
                    }
                }
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        // Taken after the warming pass; the counter is then zeroed so that pass's requests do not
        // enter the mean.
        const size_t made = cDia::arena_NodesMade();
        builds = 0;
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            walkAll();
        // Read before the allocation report so that the report is not timed. The span also covers
        // the delegates and the setting of bags, quests and switches, so the figure per build
        // includes their share.
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        const double perBuild = builds > 0 ? us / static_cast<double>(builds) : 0.0;
        state.counters["us_per_build"] = perBuild;
        // As an inverted rate this prints the time per request on the benchmark's own clock, not a
        // count.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["arena_growth"] = static_cast<double>(cDia::arena_NodesMade() - made);
        if (cDia::arena_NodesMade() != made) state.SkipWithError("the arena grew after the first pass");
        // The time is judged only when TIME_BUDGETS_JUDGED is set; the arena check above applies
        // in every run.
        if (TIME_BUDGETS_JUDGED && perBuild >= BUILD_BUDGET_US) state.SkipWithError("a build took 20 us or more");
        holdAll(false);
        // Drops the static pointer to the last character while the game still exists.
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    // Stands outside the block so that the SaveWorld is destroyed first and the static state is
    // reset after it.
    testsupport::resetAll();
}
// Milliseconds suit a whole pass: 3456 requests at the 20 µs limit would take about 69 ms.
BENCHMARK(BM_Script_FirlunElmsonEveryCase)->Unit(benchmark::kMillisecond);

} // namespace
