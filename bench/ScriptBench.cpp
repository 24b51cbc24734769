// The longest dialogue entries over the game's content: the king's turn and Rudira's spirit's farewell, built
// again and again from the reused arena, with the allocations per build (only lines with inserted names, and
// the names themselves, allocate).
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBQuestBH.h"
#include "saves/SaveWorld.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/ResetAll.h"

namespace {

// The main quest standing at a stage, without running any stage's action.
void mainQuestAt(int stageIn) {
    cQuestData* q = DBQuestBH::rMainQuest;
    q->resetToEmpty_ForNewGame();
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q->findChild(stageIn);
}

void buildRepeatedly(benchmark::State& state, cDia* script, cCharacterData* talkingTo) {
    cDialogueManager::mSource_PlayerEntity = savesfixture::SaveWorld::player(0);
    cDialogueManager::mSource_TalkingToCharacter = talkingTo;
    // The first tree grows the arena; every later one reuses it.
    script->dia_Request();
    AllocCounter allocs;
    for (auto _ : state) {
        script->dia_Request();
        benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
    }
    allocs.report(state);
    state.counters["nodes"] = static_cast<double>(cDia::arena_NodesInUse());
}

void BM_Script_KingsTurn(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        mainQuestAt(8);
        buildRepeatedly(state, DBDialogueBH::rLorwyck_KingLorwyck, DBCharacterBH::rLorwyck_KingLorwyck);
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_KingsTurn)->Unit(benchmark::kMicrosecond);

void BM_Script_KingsAudience(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        mainQuestAt(0);
        buildRepeatedly(state, DBDialogueBH::rLorwyck_KingLorwyck, DBCharacterBH::rLorwyck_KingLorwyck);
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_KingsAudience)->Unit(benchmark::kMicrosecond);

void BM_Script_RudiraSpiritFarewell(benchmark::State& state) {
    testsupport::resetAll();
    {
        savesfixture::SaveWorld game;
        savesfixture::SaveWorld::newGame();
        // The spirit is met once, not yet spoken to; a stand-in where the character table has none yet.
        cCharacterData standIn("Rudira's spirit");
        cCharacterData* spirit =
            DBCharacterBH::rRudira_Spirit_GhostAtEndgame ? DBCharacterBH::rRudira_Spirit_GhostAtEndgame : &standIn;
        spirit->mHasSpokenTo_Once = false;
        buildRepeatedly(state, DBDialogueBH::rMQ_RudiraSpirit, spirit);
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    testsupport::resetAll();
}
BENCHMARK(BM_Script_RudiraSpiritFarewell)->Unit(benchmark::kMicrosecond);

} // namespace
