// The dialogue: replacing the tags of a long line, building a large tree from the reused arena, the runner's
// per-frame step while a wait counts down, and the box's letter reveal.
#include <benchmark/benchmark.h>

#include <optional>

#include "AllocCounter.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/RichText.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "story/DBQuest.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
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
    const char* tags[] = {"[Shop]",           "[Quest=0]", "[Item=Apple][3]", "[Shop]",          "[Quest=0]",
                          "[Item=apple][12]", "[Shop]",    "[Quest=0]",       "[Item=Apple][1]", "[Shop]"};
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

// One frame of the box revealing a 200-letter line at 30 letters a second, with the pack's box skeleton: the box's
// own step and its skeleton's. The line restarts when it is out.
void BM_DialogueBox_FrameStepWhileRevealing(benchmark::State& state) {
    testsupport::resetAll();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::App::initHeadlessForTest();
    pf::Time::setFrameTimesForTest(1.0f / 60.0f, 1);
    pf::Object* root = pf::Object::create("gui");
    root->addComponent<pf::RectTransform>();
    cWindow_Dialogue* box = cWindow_Dialogue::buildLayout(root);
    const std::string line(200, 'a');
    std::string a = line, b = line;
    box->request_Dialogue(a);
    box->request_Dialogue(b);
    pf::SkeletonGraphic* skeleton =
        box->object()->findChild(cWindow_Dialogue::CHILD_SKELETON)->getComponent<pf::SkeletonGraphic>();
    AllocCounter allocs;
    for (auto _ : state) {
        box->updateManual2();
        skeleton->update();
        if (box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_PLAYINGTEXT) box->text_RestartReveal();
        benchmark::DoNotOptimize(box->mCurrentText_LetterCount);
    }
    allocs.report(state);
    pf::App::shutdownForTest();
    pf::Resources::setRoot("");
    testsupport::resetAll();
}
BENCHMARK(BM_DialogueBox_FrameStepWhileRevealing);

// Laying out a 200-letter line of the box, wrapped at its text's width, with the game's font.
void BM_DialogueBox_Layout200LetterLine(benchmark::State& state) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::RichText::reset();
    pf::RichText::setFont(pf::RichText::DEFAULT_FONT);
    std::string line;
    while (line.size() < 200)
        line += "word <b>bold</b> ";
    line.resize(200);
    pf::TextStyle style;
    style.fontSize = 24;
    style.wrapWidth = 840;
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::RichText::layout(line, style).bounds.lineCount);
    pf::RichText::reset();
    pf::Resources::setRoot("");
}
BENCHMARK(BM_DialogueBox_Layout200LetterLine)->Unit(benchmark::kMicrosecond);

} // namespace
