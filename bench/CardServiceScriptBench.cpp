// Every card player's and service script's entry, built through its cases (quest stages, reward switch, beaten or
// not, revived or not, at work or not, short of cards or not, the purse below and at each price), and the card
// players' own challenges through the generic challenge: the time of one build, which must stay under 20 µs, and
// the arena, which must not grow after the first pass.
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
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "saves/SaveWorld.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cSwitchData.h"
#include "support/ResetAll.h"

namespace {

struct Entry {
    cDia* script;
    cCharacterData* character;
    cQuestData* quest;
    int rewardSwitch;
    // Also challenged through the generic card script.
    bool challenged;
};

using scriptbench::questAt;

void switchSet(int indexIn, bool onIn) {
    if (cSwitchData* s = DBSwitch::getSafe(indexIn)) s->mIsActive = onIn;
}

void BM_Script_CardPlayersAndServicesEveryCase(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        using C = DBCharacterBH;
        using D = DBDialogueBH;
        using Q = DBQuestBH;
        const std::vector<Entry> entries{
            {D::rCardNPC_BigJohn, C::rCardNPC_BigJohn, nullptr, 665, true},
            {D::rCardNPC_GrandPappyJohn, C::rCardNPC_GrandPappyJohn, nullptr, 666, true},
            {D::rCardNPC_Grylin, C::rCardNPC_Grylin, nullptr, 667, true},
            {D::rCardNPC_Gerrrny, C::rCardNPC_Gerrrny, nullptr, 668, true},
            {D::rCardNPC_Trelnin, C::rCardNPC_Trelnin, nullptr, 669, true},
            {D::rCardNPC_Loviebun, C::rCardNPC_Loviebun, nullptr, 670, true},
            {D::rCardNPC_Flonyrin, C::rCardNPC_Flonyrin, Q::rCardNPC_Flonyrin, -1, true},
            {D::rCardNPC_Lackshier, C::rCardNPC_Lackshier, nullptr, -1, true},
            {D::rCardNPC_Yonndil, C::rCardNPC_Yonndil, nullptr, -1, true},
            {D::rBankGeneric, C::rAshwick_Bluhndihr, nullptr, -1, false},
            {D::rFastTravel, C::rTravelMaster_Ashwick, nullptr, -1, false},
            {D::rCompanion, nullptr, Q::rCompanionQuest, 648, false},
            {D::rDeathlyWhispers, C::rRaderer_Yarrrn, nullptr, -1, false},
            {D::rSkinMorpher, C::rMirrorKeeper, nullptr, 650, false},
            {D::rCalsParadise_Cal, C::rCal, nullptr, -1, false},
            {D::rStableMaster, C::rCamelStableMaster, Q::r_CamelMount, -1, false},
        };
        cEntity* hero = savesfixture::SaveWorld::player(0);
        cDialogueManager::mSource_PlayerEntity = hero;
        cCardInventory_Player* cards = hero->mPlayerData->mCardInventory.get();
        cItemData* gold = DBItem::mCurrencyItemData;
        int64_t builds = 0;
        auto build = [&](cDia* d) {
            d->dia_Request();
            benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
            builds++;
        };
        auto walkAll = [&] {
            for (const Entry& e : entries) {
                if (!e.script) continue;
                cCharacterData* c = e.character;
                cDialogueManager::mSource_TalkingToCharacter = c;
                for (int stage = -1; stage <= (e.quest ? 2 : -1); stage++) {
                    questAt(e.quest, stage);
                    for (int variant = 0; variant < 4; variant++) {
                        const bool on = variant & 1, beaten = variant & 2;
                        if (e.rewardSwitch >= 0) switchSet(e.rewardSwitch, on);
                        if (c && c->mCardInventory) c->mCardInventory->mHasBeenBeaten = beaten;
                        if (c) c->mHasSpokenTo_Once = on;
                        cards->mCardQuantities[0] = beaten ? 9 : 8;
                        for (int64_t purse : {int64_t{0}, int64_t{2000}, int64_t{10000}, int64_t{100000}}) {
                            hero->mInventory->removeQuantity(gold, hero->mInventory->getQuantity(gold), false, false);
                            if (purse > 0) hero->mInventory->addItem(gold, purse, false, false);
                            for (int schedule : {0, 3})
                                for (float revived : {0.0f, 5.0f}) {
                                    if (c) {
                                        c->mScheduleState_Current = schedule;
                                        c->mJustRevived_TimeLeftTillFullyComeToTerms = revived;
                                    }
                                    build(e.script);
                                    if (e.challenged && c && c->mCardInventory) build(D::rCardGame);
                                }
                        }
                    }
                }
                if (c) c->mJustRevived_TimeLeftTillFullyComeToTerms = 0;
            }
        };
        // The first pass grows the arena; every later one reuses it.
        walkAll();
        const size_t arenaAfterFirst = cDia::arena_NodesMade();
        builds = 0;
        AllocCounter allocs;
        double seconds = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            walkAll();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        allocs.report(state);
        const double perBuildUs = builds > 0 ? seconds * 1e6 / static_cast<double>(builds) : 0;
        const auto growth = static_cast<double>(cDia::arena_NodesMade() - arenaAfterFirst);
        state.counters["us_per_build"] = perBuildUs;
        state.counters["arena_growth"] = growth;
        state.counters["builds"] =
            benchmark::Counter(static_cast<double>(builds), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        if (growth > 0) state.SkipWithError("the arena grew after the first pass");
        if (TIME_BUDGETS_JUDGED && perBuildUs >= 20.0) state.SkipWithError("a build took 20 us or more");
        cards->mCardQuantities[0] = 0;
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_CardPlayersAndServicesEveryCase)->Unit(benchmark::kMicrosecond);

} // namespace
