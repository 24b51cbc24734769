// The quest log's listing: the game's 72 quests, half of them started and a third of those complete.
#include <benchmark/benchmark.h>

#include "content/DBQuestBH.h"
#include "platform/Log.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "support/ResetAll.h"

namespace {

void BM_QuestLogListing(benchmark::State& state) {
    testsupport::resetAll();
    pf::setLogToStderr(false);
    DBQuestBH table;
    table.loadDatabase();
    for (int i = 0; i < DBQuest::mTotal; i += 2) {
        cQuestData* q = DBQuest::get(i);
        q->mState = i % 6 == 0 ? DBQuest::STATE_COMPLETE : DBQuest::STATE_CHECKED;
        q->mQuestCurrentlyAtNode = q;
    }
    for (auto _ : state) {
        auto list = DBQuest::getCurrentQuests_ActiveFirst();
        benchmark::DoNotOptimize(list);
    }
    testsupport::resetAll();
    pf::setLogToStderr(true);
}
BENCHMARK(BM_QuestLogListing);

} // namespace
