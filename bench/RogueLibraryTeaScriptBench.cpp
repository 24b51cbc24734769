// The roguelike hub's, the library's, the tea master's and the riddle ghosts' entries, each built through its cases
// from the reused arena: the time of one build (the goal is under 20 us) and the allocations; and the librarian's
// walk over the run of books, which must stay under 2 us and allocate nothing.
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
#include "content/DBRecipeBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "saves/SaveWorld.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Buhuk.h"
#include "support/ResetAll.h"

namespace {

// The goals: one build of a script's tree, and one walk of the librarian over the books.
constexpr double BUILD_GOAL_SECONDS = 20e-6;
// It is compared with the mean over a whole run, so one slow walk does not fail it: 1000 walks in
// 1.5 ms average 1.5 us and pass.
constexpr double WALK_GOAL_SECONDS = 2e-6;

using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;

using scriptbench::questAt;
// Writes the flag straight into the switch's row; an index without a row is passed over silently.
void switchSet(int indexIn, bool onIn) {
    if (cSwitchData* s = DBSwitch::getSafe(indexIn)) s->mIsActive = onIn;
}
// A book counts as read when its soul-bind entry has given its reward. Empty entries are skipped,
// but the hero must already have player data.
void readEveryBook(cEntity* hero, bool readIn) {
    for (auto& r : hero->mPlayerData->mSoulBindData)
        if (r) r->mHasGivenReward = readIn;
}

// One dialogue script, the character it is spoken with, and the setters that run in order before
// its builds. The pointers are borrowed from the content tables and either may be null; the walk
// then skips the whole entry.
struct Entry {
    cDia* script;
    cCharacterData* character;
    // The states it is built in; each sets what its case reads.
    std::vector<std::function<void()>> cases;
};

// With no null row the list holds 83 builds: 16 for the hub, 4 for the old man, 35 for the
// library, 24 for the tea master and 4 for the ghosts. One iteration walks them all, so the time
// per iteration is that of the whole list and the "builds" counter gives the time of one.
void BM_Script_RogueLibraryTeaEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        const auto plain = [] {};
        // Returns a setter that holds the character by value, since the parameter is gone by the
        // time the setter runs. Nothing clears the timer until the entry is finished, so this case
        // has to stand last in its list.
        const auto revived = [](cCharacterData* c) {
            return [c] { c->mJustRevived_TimeLeftTillFullyComeToTerms = 9; };
        };
        std::vector<Entry> entries;
        // Only the first element names std::pair; the list takes its element type from it and the
        // other braces convert to that.
        for (auto [script, character] : {std::pair{D::rRogue_Alchemy, C::rRogue_Alchemy},
                                         {D::rRogue_Armour, C::rRogue_Armour},
                                         {D::rRogue_BlackSmith, C::rRogue_BlackSmith},
                                         {D::rRogue_Cooking, C::rRogue_Cooking},
                                         {D::rRogue_CreatureShop, C::rRogue_CreatureShop},
                                         {D::rRogue_Jewel, C::rRogue_Jewel},
                                         {D::rRogue_MagicWeave, C::rRogue_MagicWeave},
                                         {D::rRogue_Weapon, C::rRogue_Weapon}})
            entries.push_back({script, character, {plain, revived(character)}});
        std::vector<std::function<void()>> oldMan;
        // Four cases in the order neither, complete alone, shortcut alone, both. Each writes both
        // switches, so none depends on what the case before it left.
        for (bool shortcut : {false, true})
            for (bool complete : {false, true})
                oldMan.push_back([=] {
                    switchSet(DBSwitchBH::SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS, shortcut);
                    switchSet(DBSwitchBH::SWITCH_ROGUE_COMPLETE, complete);
                });
        entries.push_back({D::rRogue_OldMan, C::rRogue_OldMan, oldMan});

        // Six cases, three quest stages with the books unread and then read, shared by the five
        // characters below. The setters capture by value because they run long after these loops
        // have ended.
        std::vector<std::function<void()>> library;
        for (int stage : {-1, 0, 1})
            for (bool read : {false, true})
                library.push_back([=] {
                    questAt(Q::rLibraryQuest, stage);
                    readEveryBook(hero, read);
                });
        for (auto [script, character] : {std::pair{D::rLorwyckLib_Buhuk, C::rLorwyckLib_Buhuk},
                                         {D::rLorwyckLib_Firenth, C::rLorwyckLib_Firenth},
                                         {D::rLorwyckLib_Gloorndi, C::rLorwyckLib_Gloorndi},
                                         {D::rLorwyckLib_Kwihl, C::rLorwyckLib_Kwihl},
                                         {D::rLorwyckLib_Paarchmehnt, C::rLorwyckLib_Paarchmehnt}}) {
            // Copies the six shared cases, so the revived case added next belongs to this
            // character alone. That seventh build finds the quest and books as the sixth left
            // them: stage 1, every book read.
            Entry e{script, character, library};
            e.cases.push_back(revived(character));
            entries.push_back(e);
        }

        std::vector<std::function<void()>> vazi;
        cItemData* const teas[] = {I::rQuestItem_HouseOfVazi_RecipeList,
                                   I::rTea_Red_S,
                                   I::rTea_Berry_S,
                                   I::rTea_Radiant_S,
                                   I::rTea_Red_M,
                                   I::rTea_Berry_M,
                                   I::rTea_Radiant_M};
        cCharacterData* const vaziRow = C::rTeaMasterVazi;
        // Two spoken states, six stages and two stock states make 24 cases. The stock changes
        // fastest, so neighbouring cases alternate between an empty and a filled bag.
        for (bool spoken : {false, true})
            for (int stage = -1; stage <= 4; stage++)
                for (bool held : {false, true})
                    vazi.push_back([=] {
                        if (vaziRow) vaziRow->mHasSpokenTo_Once = spoken;
                        questAt(Q::rVaziQuest, stage);
                        for (cItemData* t : teas) {
                            // Only the difference is applied: the whole stack goes when the item
                            // must be absent, and one is added when there is none. Two held cases
                            // in a row would therefore still leave a single item.
                            const int64_t have = hero->mInventory->getQuantity(t);
                            if (!held && have > 0) hero->mInventory->removeQuantity(t, have, false, false);
                            if (held && have == 0) hero->mInventory->addItem(t, 1, false, false);
                        }
                        // The recipe's lock moves with the stock, locked while the items are held
                        // and unlocked while they are not, so the two are never varied apart.
                        if (DBRecipeBH::rAlchemy_Tea_Legendary_L && DBRecipeBH::rAlchemy_Tea_Legendary_L->mLock)
                            DBRecipeBH::rAlchemy_Tea_Legendary_L->mLock->mIsLocked = held;
                    });
        entries.push_back({D::rVazi, vaziRow, vazi});
        // The third value is the index of the switch that the entry's two cases turn off and then
        // on. It is captured as door = door because a structured binding cannot be captured by
        // name before C++20.
        for (auto [script, character, door] : {std::tuple{D::rHouseOfRy_Ghost1, C::rHouseOfRy_Ghost1, 186},
                                               {D::rHouseOfRy_Ghost2, C::rHouseOfRy_Ghost2, 188}})
            entries.push_back({script,
                               character,
                               {[door = door] { switchSet(door, false); }, [door = door] { switchSet(door, true); }}});

        int64_t builds = 0, empty = 0;
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                // This test must come before the cases run, as the revived setter writes through
                // the character without checking it.
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                // The setters run inside the timed walk, so their time and allocations are counted
                // with the builds; a new case should keep its setter cheap.
                for (const auto& set : e.cases) {
                    set();
                    e.script->dia_Request();
                    benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
                    empty += cDia::mDiaNode_Entry == nullptr;
                    builds++;
                }
                // Without this the next pass would build the entry's first cases with the
                // character still freshly revived.
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        // Taken between the first pass and the timed ones, so "arena_growth" stays 0 as long as
        // the later passes fit in the nodes already made.
        const size_t arenaAfterFirst = cDia::arena_NodesMade();
        if (empty != 0) state.SkipWithError("a case built no tree");
        // The untimed pass also counted its builds; left in, they would make the mean time look
        // shorter.
        builds = 0;
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state)
            walkAll();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        // Short probe runs are not judged. At ten passes of 83 builds the limit is 830 x 20 us, or
        // 16.6 ms in all.
        if (TIME_BUDGETS_JUDGED && state.iterations() >= 10 &&
            seconds / static_cast<double>(builds) > BUILD_GOAL_SECONDS)
            state.SkipWithError("a build took longer than 20 us");
        // The rate flag divides by the elapsed time and the invert flag turns the result over,
        // giving seconds per build: 830 builds in 8.3 ms show as 10 us.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["arena_growth"] = static_cast<double>(cDia::arena_NodesMade() - arenaAfterFirst);
        // Both are static and would outlive the world made in this block, so they are cleared
        // before it goes.
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
        cDialogueManager::mSource_PlayerEntity = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_RogueLibraryTeaEveryCase)->Unit(benchmark::kMicrosecond);

// The librarian's check with every book read: it walks the whole run and answers true.
void BM_Script_LibraryBookWalk(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        readEveryBook(hero, true);
        // An early false would mean that the timed loop measures only part of the run, so the
        // answer is checked once before any timing.
        if (!cDia_LorwyckLibrary_Buhuk::specialCheck_HasGotAllOtherBooks(hero))
            state.SkipWithError("the walk did not reach the end of the run");
        AllocCounter allocs;
        const auto start = std::chrono::steady_clock::now();
        int64_t walks = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(cDia_LorwyckLibrary_Buhuk::specialCheck_HasGotAllOtherBooks(hero));
            walks++;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Read before the report and before any error text is set, so the number judged below
        // holds the loop's allocations and not theirs.
        const uint64_t allocated = allocs.sinceStart();
        allocs.report(state);
        // Judged on the measured run only: the harness's first short probes include a cold walk.
        if (TIME_BUDGETS_JUDGED && walks >= 1000 && seconds / static_cast<double>(walks) > WALK_GOAL_SECONDS)
            state.SkipWithError("the book walk took longer than 2 us");
        // The harness's own few allocations come after the loop; the walk itself must make none.
        if (allocated > 0) state.SkipWithError("the book walk allocated");
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_LibraryBookWalk)->Unit(benchmark::kNanosecond);

} // namespace
