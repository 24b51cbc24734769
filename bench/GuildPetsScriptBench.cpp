// The shadow guild's, the pets', the lost brother's and Elmson's quest folk's entries, each built through its
// cases (its quests' stages, the toy and guild quests together for the Heron, with and without the gold, the mark
// and the dead targets, revived or not, before and after the ghosts leave) from the reused arena: the time of one
// build (goal: under 20 us). And the Heron's test of Ashwick's thirteen dead, with every one dead so that it reads
// them all (goal: under 2 us, no allocation).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocCounter.h"
#include "ScriptBenchSupport.h"
#include "combat/cEntityExtension_Status.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "content/DBStatusBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/scripts/ShadowGuild/cDia__ShadowHeron.h"
#include "support/ResetAll.h"

namespace {
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

using scriptbench::questAt;

// Rows left null are dropped here, so callers can dereference each pointer. The list holds up to
// 20 characters: seven from Rhunden, Firlun and Raderer, then the thirteen from Ashwick. A new
// vector is built on each call, which costs an allocation.
std::vector<cCharacterData*> targets() {
    std::vector<cCharacterData*> out;
    for (cCharacterData* c :
         {C::rRhunden_Girello,         C::rFirlun_FishyTim,    C::rFirlun_Milland,  C::rRaderer_Cradley,
          C::rRaderer_Wunfeid,         C::rRaderer_Prylo,      C::rRaderer_Slahsh,  C::rAshwick_Jospeth,
          C::rAshwick_MediumJohn,      C::rAshwick_Henroth,    C::rAshwick_AMourey, C::rAshwick_Foddy,
          C::rAshwick_WizardessJimeah, C::rAshwick_Ghenril,    C::rAshwick_Flein,   C::rAshwick_Tobbiun,
          C::rAshwick_Blonir,          C::rAshwick_Charloenne, C::rAshwick_Kathein, C::rAshwick_Wolten})
        if (c) out.push_back(c);
    return out;
}

// Writes the state straight onto the character rows, so it stays there until the next call; each
// caller has to finish with allDead(false).
void allDead(bool deadIn) {
    for (cCharacterData* c : targets())
        c->mEntityState_Current = deadIn ? cEntityPlaceholder::STATE_DEAD : cEntityPlaceholder::STATE_ALIVE;
}

struct Entry {
    cDia* script;
    cCharacterData* character;
    // The quest whose stages the entry reads, and the highest stage it has.
    cQuestData* quest;
    // With -1 the stage loop, which starts at -1, runs exactly once; that is how the entries
    // without a quest still get built.
    int lastStage;
};

// One iteration is a whole walk, not one build: the reported time covers every case, and the time
// of a single build is in the "builds" counter. With all rows present a walk makes 462 builds, 400
// for the table's entries and 62 for the Heron.
void BM_Script_GuildPetsEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        cEntityExtension_Status* marks = hero ? hero->status_GetCreateIfNull() : nullptr;
        const std::vector<Entry> entries{
            {D::rPet_Cat_Dango, C::rPet_Cat_Dango, nullptr, -1},
            {D::rPet_Cat_Pimsel, C::rPet_Cat_Pimsel, nullptr, -1},
            {D::rPet_Cat_Paddy, C::rPet_Cat_Paddy, nullptr, -1},
            {D::rPet_Cat_Max, C::rPet_Cat_Max, Q::rLorwyck_Steeph, 2},
            {D::rPet_Wolf_Harry, C::rPet_Wolf_Harry, Q::rCoulstell_Flundy, 2},
            {D::rLostBrother, C::rLostBrother, Q::rElmson_Esrell, 3},
            {D::rShadowGhost, C::rShadowGhost, Q::rShadowGuild, 10},
            {D::rElmson_Deeslthin, C::rElmson_Deeslthin, Q::rElmson_Deeslthin, 7},
            {D::rElmson_Esrell, C::rElmson_Esrell, Q::rElmson_Esrell, 3},
            {D::rElmson_Tonahd, C::rElmson_Tonahd, Q::rElmson_Tonahd, 1},
            {D::rElmson_Sanniyyh, C::rElmson_Sanniyyh, Q::rElmson_Sanniyyh, 1},
            {D::rElmson_Grollt, C::rElmson_Grollt, nullptr, -1},
            {D::rElmson_Capuire, C::rElmson_Capuire, nullptr, -1},
        };
        int64_t builds = 0, empty = 0;
        // The request leaves its result in the static mDiaNode_Entry, so the root is read there
        // right after the call. A null root counts as an empty build.
        const auto build = [&](cDia* d) {
            d->dia_Request();
            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
            builds++;
            empty += cDia::mDiaNode_Entry ? 0 : 1;
        };
        const auto walkAll = [&] {
            for (const Entry& e : entries) {
                if (!e.script || !e.character) continue;
                cDialogueManager::mSource_TalkingToCharacter = e.character;
                // Each entry gets 2 main quest stages x (lastStage + 2) quest stages x 2 spoken x
                // 2 revived builds. With a lastStage of 2 that is 2 x 4 x 2 x 2 = 32. The main
                // quest is left at 10 for the Heron's cases below.
                for (int mainQuest : {-1, 10}) {
                    questAt(Q::rMainQuest, mainQuest);
                    for (int stage = -1; stage <= e.lastStage; stage++) {
                        questAt(e.quest, stage);
                        for (bool spoken : {false, true})
                            for (float revived : {0.0f, 5.0f}) {
                                e.character->mHasSpokenTo_Once = spoken;
                                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                                build(e.script);
                            }
                    }
                }
                // The last case leaves the timer at 5, so it is cleared before the walk moves on
                // to the next character.
                e.character->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
            // The Heron: the toy quest's stages with the guild not started, with and without the prices in hand,
            // then each of the guild's stages with its targets alive and dead, marked or not.
            cDia* heron = D::rShadowHeron;
            // The gold cases below dereference hero, so this check has to come before them.
            // Nothing has been marked dead yet, so leaving here needs no restoring.
            if (!heron || !C::rShadowHeron || !hero) return;
            cDialogueManager::mSource_TalkingToCharacter = C::rShadowHeron;
            // The ghost's entry above has walked this quest up to 10, so it must be put back for
            // the toy quest's cases.
            questAt(Q::rShadowGuild, -1);
            for (int toy = -1; toy <= 7; toy++) {
                questAt(Q::rElmson_Deeslthin, toy);
                for (int64_t gold : {int64_t{0}, int64_t{30000}}) {
                    // Brings the purse to exactly the wanted amount, whatever it held before: all
                    // of it is taken out, then the new sum is added. Going from 30000 to 0 only
                    // removes, from 0 to 30000 only adds. The last toy stage leaves 30000 in hand
                    // for all the guild stages.
                    const int64_t held = hero->mInventory->getQuantity(DBItem::mCurrencyItemData);
                    if (held != gold) {
                        if (held > 0) hero->mInventory->removeQuantity(DBItem::mCurrencyItemData, held, false, false);
                        if (gold > 0) hero->mInventory->addItem(DBItem::mCurrencyItemData, gold, false, false);
                    }
                    build(heron);
                }
            }
            questAt(Q::rElmson_Deeslthin, 5);
            // Eleven stages with four combinations of dead and marked give 44 builds, on top of
            // the 18 from the toy quest.
            for (int stage = 0; stage <= 10; stage++) {
                questAt(Q::rShadowGuild, stage);
                for (bool dead : {false, true})
                    for (bool marked : {false, true}) {
                        allDead(dead);
                        // Without a status extension the marked and unmarked cases are still both
                        // built, just with no mark changed between them.
                        if (marks) {
                            cStatus* s = nullptr;
                            if (marked)
                                marks->addStatus(DBStatusBH::rHitFriendlyNPCs, 1.0f, false, false, s);
                            else
                                marks->removeStatus(DBStatusBH::rHitFriendlyNPCs, false);
                        }
                        build(heron);
                    }
            }
            // Brings the targets back to life so that the table's entries in the next walk are not
            // built against dead ones.
            allDead(false);
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        // Drops the first walk's counts, so that the rate below divides the measured time by
        // measured builds only.
        builds = empty = 0;
        AllocCounter allocs;
        for (auto _ : state)
            walkAll();
        allocs.report(state);
        // One build with a root node is enough to pass; the error is raised only when all of them
        // came out empty or none ran.
        if (builds == 0 || empty == builds) state.SkipWithError("no entry built a tree");
        // The rate flag gives builds per second and the invert flag turns that into seconds per
        // build.
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        // The walk ends on a marked case, so the mark is still on the hero here.
        if (marks) marks->removeStatus(DBStatusBH::rHitFriendlyNPCs, false);
        // Both statics were set to objects of this run and are cleared while the save world still
        // exists, so they don't outlast it.
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
        cDialogueManager::mSource_PlayerEntity = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_GuildPetsEveryCase)->Unit(benchmark::kMicrosecond);

void BM_Script_ShadowHeronAshwickHasFallen(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        // Done before the counter starts, since building the target list allocates and would
        // otherwise show up in the result.
        allDead(true);
        bool fallen = true;
        AllocCounter allocs;
        for (auto _ : state) {
            const bool f = cDia__ShadowHeron::specialCheck_AshwickHasFallen();
            benchmark::DoNotOptimize(f);
            // One false answer in any iteration sticks, so the check after the loop covers the
            // whole run without adding an error branch to the timed part.
            fallen = fallen && f;
        }
        allocs.report(state);
        if (!fallen) state.SkipWithError("Ashwick did not read as fallen with every one of its folk dead");
        allDead(false);
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_ShadowHeronAshwickHasFallen)->Unit(benchmark::kNanosecond);

} // namespace
