#pragma once

// A real dialogue box on a real GUI root, a seated player with its character, and one trace that records the
// runner's traced steps and every action that reached the game layer, in one order.
#include "../ui/GUIFixture.h"

#include <string>
#include <vector>

#include "core/cGameTimer.h"
#include "core/cStepTrace.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/Animator.h"
#include "platform/Label.h"
#include "platform/Resources.h"
#include "platform/RichText.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "world/cCamera_FollowTargetExtra.h"

// A script whose tree the test writes.
class TestScript : public cDia {
public:
    std::function<void(TestScript&)> mBuild;
    int mBuilt = 0;
    void diaConstruct_Entry() override {
        mBuilt++;
        if (mBuild) mBuild(*this);
    }
};

class TracingActions : public cActionManager {
public:
    std::vector<std::string>* mTrace = nullptr;
    std::function<void(int)> mOnAction;
    TracingActions() { mInstance = this; }
    ~TracingActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        if (mTrace)
            mTrace->push_back(
                "action:" + std::to_string(a->mActionIndex) +
                (cGameTimer::mPauseConditions[static_cast<size_t>(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN)]
                     ? ":paused"
                     : ""));
        if (mOnAction) mOnAction(a->mActionIndex);
        return true;
    }
};

class DialogueFixture : public GUIFixture {
protected:
    cWindow_Dialogue* box = nullptr;
    TracingActions actions;
    cEntity hero;
    cPlayer* seat = nullptr;
    cCharacterData talker{"Talker"};
    std::vector<std::string> trace;

    void SetUp() override {
        GUIFixture::SetUp();
        // The pack's own box skeleton: the box waits for its clips' events.
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::SkeletonData::clearCache();
        box = cWindow_Dialogue::createInScene();
        hero.setAsPlayer();
        hero.mIsActive = true;
        hero.mPlayerData->mPlayerName = "Ann";
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
        actions.mTrace = &trace;
        cStepTrace::setListener([this](std::string_view s) {
            if (s.substr(0, 9) == "dialogue:") trace.emplace_back(s);
        });
    }
    void TearDown() override {
        cStepTrace::resetAllForTest();
        cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN, false);
        cPlayer::staticContainer_Clear();
        GUIFixture::TearDown();
        pf::SkeletonData::clearCache();
        pf::Resources::setRoot("");
    }
    // One frame of the game state's order: the runner, then the box, then the components, where the box's
    // skeleton steps and reports its events.
    void frame(int n = 1) {
        for (int i = 0; i < n; i++) {
            cDialogueManager::updateManual();
            box->updateManual2();
            skeletonStep();
        }
    }
    void skeletonStep() {
        pf::SkeletonGraphic* g =
            box->mSpineHelper_DialogueBox ? box->mSpineHelper_DialogueBox->mSkeleton_Graphic : nullptr;
        if (g && box->object()->activeInHierarchy()) g->update();
    }
    // The clip playing on one of the box's skeleton tracks, or "".
    std::string clipOn(int trackIn) const {
        pf::TrackEntry* e = box->mSpineHelper_DialogueBox ? box->mSpineHelper_DialogueBox->current(trackIn) : nullptr;
        return e ? e->name() : std::string();
    }
    // Frames until the box has opened and typed out its line.
    void untilTyped(int limit = 400) {
        for (int i = 0; i < limit && box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT; i++)
            frame();
    }
    bool paused() const {
        return cGameTimer::mPauseConditions[static_cast<size_t>(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN)];
    }
    // What a reader sees of the line: the letters the text draws.
    std::string shownText() const {
        const pf::Label* l = box->mTextDialogue;
        if (!l) return std::string();
        return l->maxVisibleCharacters() < 0
                   ? l->text()
                   : pf::RichText::visiblePrefix(l->text(), static_cast<size_t>(l->maxVisibleCharacters()));
    }
    static std::shared_ptr<cAction> mark(int index) { return act(index); }
    // An action whose every run counts into countIn, heard by the game layer's tracing actions.
    static constexpr int COUNTED_ACTION = 9301;
    std::shared_ptr<cAction> countingAction(int& countIn) {
        actions.mOnAction = [&countIn](int index) {
            if (index == COUNTED_ACTION) countIn++;
        };
        return act(COUNTED_ACTION);
    }
};
