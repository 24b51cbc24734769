// Coulstell and Raderer in the running game: Dhortu at his counter opens his own shop from the interact key;
// Flundy, with her wolf following the player in the camera's view, takes him back and the quest completes as the
// reunion plays; Wunfeid takes 25 lich skulls and his task completes when the talk ends. Screenshots of the shop,
// the reunion and the hand-over are left for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/trade/cWindow_Shop.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "world/cCamera.h"

namespace {

using testsupport::runNewGameAt;

// The quest standing at its start, or at a stage, without running any stage's action (as another town's script or
// an earlier talk would have left it).
void questAt(cQuestData* q, int stageIn) {
    q->resetToEmpty_ForNewGame();
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q;
    if (cQuestData* s = stageIn > 0 ? q->findChild(stageIn) : nullptr) {
        s->mState = 1;
        q->mQuestCurrentlyAtNode = s;
    }
}

cEntity* liveEntity(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

// The shown line has typed out in the box.
bool typedOut() {
    const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    return box && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT;
}

TEST(CoulstellRun, DhortuAtHisCounterOpensHisOwnShopFromTheInteractKey) {
    // Near the smith (459, 121), then just below him where he stands: E opens his talk; the reader picks the shop.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string shopLabel = "[商店]";
    int64_t lastStep = 0;
    bool talked = false, shot = false, opened = false;
    const cShopData* shown = nullptr;
    int64_t openedAt = -1;
    const int rc = runNewGameAt(459.5f, 122.3f, 1400, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        // At his counter: the merchant form is what the interact key should reach.
        if (f == 390 && DBCharacterBH::rCoulstell_Dhortu) DBCharacterBH::rCoulstell_Dhortu->mScheduleState_Current = 3;
        // He stands at his counter, a few tiles from his home: the player steps up just below him.
        if (f == 392 || f == 398)
            if (const cEntity* d = liveEntity(DBCharacterBH::rCoulstell_Dhortu))
                cGameChanger::teleport_SendEntityTo(e, d->mMapPosition->mX, d->mMapPosition->mY + 0.9f, 0, true);
        talked = talked || cDialogueManager::isActive();
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, shopLabel, 12);
        const cWindow_Shop* w = cWindow_Shop::mSpecificClassInstance;
        if (w && w->mIsActive) {
            if (!opened) openedAt = f;
            opened = true;
            shown = w->mCurrentlySyncedShopData;
            if (!shot && f >= openedAt + 40) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("coulstell_dhortu_shop.png"));
                shot = true;
            }
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Dhortu opened no dialogue";
    EXPECT_TRUE(opened) << "the shop answer opened no shop";
    EXPECT_EQ(shown, DBShopBH::rCoulstell_Dhortu);
    EXPECT_TRUE(shot);
}

TEST(CoulstellRun, FlundyTakesHerWolfBackInTheCamerasViewAndTheQuestCompletesAsTheReunionPlays) {
    // Below Flundy (466, 112). The wolf has been found (stage 1) and is brought beside the player; E opens her talk.
    const std::string inputs = "460 key down E\n464 key up E\n";
    cCharacterData* harry = DBCharacterBH::rPet_Wolf_Harry;
    int64_t lastStep = 0;
    bool talked = false, reunionShot = false, completeWhilePlaying = false, inViewAtTalk = false;
    int aiAfter = -1, stateAfter = -1;
    const std::string reunion(cLanguageDia::get("Flundy.Reunion.3"));
    const int rc = runNewGameAt(466.5f, 113.3f, 2600, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        harry = DBCharacterBH::rPet_Wolf_Harry;
        if (!harry) return;
        if (f == 380) {
            questAt(DBQuestBH::rCoulstell_Flundy, 1);
            cGameChanger::teleport_SendOutOfScopeCharacterTo(harry, e->mMapPosition->mX + 1.0f,
                                                             e->mMapPosition->mY + 1.0f, -1);
        }
        // She stands a few tiles from her home: the player steps up just below her.
        if (f == 452 || f == 458)
            if (const cEntity* flundy = liveEntity(DBCharacterBH::rCoulstell_Flundy)) {
                cGameChanger::teleport_SendEntityTo(e, flundy->mMapPosition->mX, flundy->mMapPosition->mY + 0.9f, 0,
                                                    true);
                // The wolf, following his own route since he came into view, is brought along at the player's side.
                if (cEntity* w = liveEntity(harry))
                    cGameChanger::teleport_SendEntityTo(w, e->mMapPosition->mX + 1.2f, e->mMapPosition->mY + 0.6f, -1,
                                                        false);
            }
        if (f == 459) {
            const cEntity* w = liveEntity(harry);
            inViewAtTalk = w && w->mIsActive && cCamera::mMapPosition.isInRange(*w->mMapPosition, 4, 3);
        }
        const bool active = cDialogueManager::isActive();
        talked = talked || active;
        if (active && cDia::mDiaNode_CurrentPlaying && cDia::mDiaNode_CurrentPlaying->mText == reunion &&
            !reunionShot && typedOut()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("coulstell_flundy_reunion.png"));
            reunionShot = true;
        }
        // No node action of hers changes anything: only the event can have completed it before the talk ends.
        if (active && DBQuestBH::rCoulstell_Flundy->mState == 2) completeWhilePlaying = true;
        if (f > 470) testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
        aiAfter = harry->mResolvedAIType;
        stateAfter = DBQuestBH::rCoulstell_Flundy->mState;
    });
    ASSERT_EQ(rc, 0);
    ASSERT_NE(harry, nullptr);
    EXPECT_TRUE(inViewAtTalk) << "the wolf was not beside the player in the camera's view";
    EXPECT_TRUE(talked) << "the interact press below Flundy opened no dialogue";
    EXPECT_TRUE(reunionShot) << "the reunion never played";
    EXPECT_TRUE(completeWhilePlaying) << "the quest was not complete while the talk still played";
    EXPECT_EQ(stateAfter, 2);
    EXPECT_EQ(aiAfter, cAIManager::AITYPE_WILDLIFE_DOG) << "the wolf stays by her";
}

TEST(RadererRun, WunfeidTakesTwentyFiveLichSkullsAndHisTaskCompletesWhenTheTalkEnds) {
    // Below the guard Wunfeid (109, 756), with his task started and 25 skulls in the bag: E, then the hand-over.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string handOver(cLanguageDia::get("Wunfeid.Check.HandOver"));
    int64_t lastStep = 0;
    const std::string lastLine(cLanguageDia::get("Wunfeid.Done.10"));
    bool talked = false, shot = false, completeDuring = false, ended = false;
    int stateAfter = -1;
    const int rc = runNewGameAt(109.5f, 757.3f, 3600, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        cQuestData* q = DBQuestBH::rRaderer_Wunfeid;
        if (f == 390) {
            questAt(q, 0);
            e->mInventory->addItem(DBItemBH::rLichSkull, 25, false, false);
        }
        const bool active = cDialogueManager::isActive();
        talked = talked || active;
        // The last line shows before the end of the talk runs the queued step.
        if (active && cDia::mDiaNode_CurrentPlaying && cDia::mDiaNode_CurrentPlaying->mText == lastLine &&
            q->mState == 2)
            completeDuring = true;
        if (talked && !active) ended = true;
        if (!shot && cDialogueManager::mChoice_IsActive && typedOut()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("raderer_wunfeid_handover.png"));
            shot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, handOver, 12);
        stateAfter = q->mState;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Wunfeid opened no dialogue";
    EXPECT_TRUE(shot) << "the hand-over question never showed";
    EXPECT_TRUE(ended);
    EXPECT_FALSE(completeDuring) << "the task moved on before the talk ended";
    EXPECT_EQ(stateAfter, 2);
}

} // namespace
