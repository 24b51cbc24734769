// The dialogue: replacing the tags of a long line, building a large tree from the reused arena, and the runner's
// per-frame step while a wait counts down.
#include <benchmark/benchmark.h>

#include <optional>

#include "AllocCounter.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Log.h"
#include "story/DBQuest.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "support/ResetAll.h"

namespace {

class WideScript : public cDia {
public:
    void diaConstruct_Entry() override {
        // 200 nodes: lines, and every tenth a question with two answers.
        int made = 0;
        while (made < 200) {
            if (made % 10 == 9) {
                cDiaNode* q = nullptr;
                choice_Setup(q, "Which way?", false, nullptr);
                addChoice(q, "North");
                addChoice(q, "South");
                made += 3;
            } else {
                add("A line of the dialogue.");
                made++;
            }
        }
    }
};

void setUpTables() {
    testsupport::resetAll();
    pf::setLogToStderr(false);
    cItemData* row = nullptr;
    DBItem::cr(row, "", cItemData::BASETYPE_PICKUP_NOTREALITEM, nullptr, 0.5f, 10, nullptr, "Apple", std::nullopt,
               nullptr, nullptr, nullptr, 0, false);
    cQuestData* q = nullptr;
    DBQuest::cr(nullptr, q, "Lost Cat", "", nullptr, false);
}

void BM_DialogueTags_400CharactersTenTags(benchmark::State& state) {
    setUpTables();
    std::string line;
    const char* tags[] = {"[Shop]", "[Quest=0]", "[Item=Apple][3]", "[Shop]", "[Quest=0]",
                          "[Item=apple][12]", "[Shop]", "[Quest=0]", "[Item=Apple][1]", "[Shop]"};
    for (const char* t : tags) {
        line += t;
        line += " and the road goes on past the old mill, ";
    }
    line.resize(400, '.');
    for (auto _ : state) {
        std::string s = line;
        cDialogueManager::specialTags_ReplaceTags(s);
        benchmark::DoNotOptimize(s);
    }
    testsupport::resetAll();
    pf::setLogToStderr(true);
}
BENCHMARK(BM_DialogueTags_400CharactersTenTags);

void BM_DialogueTree_200Nodes(benchmark::State& state) {
    testsupport::resetAll();
    WideScript s;
    // The first tree grows the arena; every later one reuses it.
    s.dia_Request();
    AllocCounter allocs;
    for (auto _ : state) {
        s.dia_Request();
        benchmark::DoNotOptimize(cDia::mDiaNode_Entry);
    }
    allocs.report(state);
    state.counters["nodes"] = static_cast<double>(cDia::arena_NodesInUse());
    testsupport::resetAll();
}
BENCHMARK(BM_DialogueTree_200Nodes);

void BM_DialogueRunner_FrameStepWhileWaiting(benchmark::State& state) {
    testsupport::resetAll();
    cDialogueManager::waiting_Set(1.0e9f);
    cDialogueManager::updateManual();
    AllocCounter allocs;
    for (auto _ : state) {
        cDialogueManager::updateManual();
        benchmark::DoNotOptimize(cDialogueManager::mWaiting_TimeLeft);
    }
    allocs.report(state);
    testsupport::resetAll();
}
BENCHMARK(BM_DialogueRunner_FrameStepWhileWaiting);

} // namespace
