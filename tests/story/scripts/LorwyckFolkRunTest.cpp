// Lorwyck's folk in the running game: Steeph's cat, told to follow, comes to the player and is handed back to
// her in the camera's view, which sends him home and completes her quest; the north-gate archer turns the player
// back until the king's send-off opens the gate, and then gives his other lines. A screenshot of the cat handed
// back is left for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/Renderer.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInMap0_Lorwyck.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {

using testsupport::runNewGameAt;

const cEntity* liveCat() {
    const cCharacterData* max = DBCharacterBH::rPet_Cat_Max;
    return max && max->mLinkedPlaceholder ? max->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

cEntity* liveSteeph() {
    const cCharacterData* s = DBCharacterBH::rLorwyck_Steeph;
    return s && s->mLinkedPlaceholder ? s->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

std::string shownLine() {
    return cDialogueManager::isActive() && cDia::mDiaNode_CurrentPlaying ? cDia::mDiaNode_CurrentPlaying->mText
                                                                         : std::string();
}

TEST(LorwyckFolkRun, TheCatFollowsThePlayerAndIsHandedBackToSteephInTheCamerasView) {
    // Just south of Steeph's home (180, 602). On the
    // first game frame the cat is told to follow, as his own talk does; he comes to the player. E then opens her talk
    // and the reader hands him over.
    const std::string inputs =
        "200 key down Up\n215 key up Up\n230 key down Down\n245 key up Down\n600 key down E\n604 key up E\n";
    const std::string hereHeIs(cLanguageDia::get("Steeph.Check.HereHeIs"));
    const std::string thanks(cLanguageDia::get("Steeph.Home.9"));
    int64_t lastStep = 0;
    bool told = false, followed = false, catCame = false, talked = false, offered = false, shot = false;
    bool completeAtEnd = false, catStays = false, litSeen = false, darkHidden = false;
    float catDX = 99, catDY = 99;
    const int rc = runNewGameAt(180.5f, 603.3f, 3000, inputs, [&](int64_t f, cPlayer* pl, cEntity* e) {
        // The cat keeps stepping in and out of the player's reach and would be the one talked to: just before
        // the key, she is made the one in reach, as her stepping into it does.
        if (f == 590) {
            litSeen =
                !cMapManager::getTileSafe_IsLOSBlack(respack::LORWYCK_STEEPH_LIT_X, respack::LORWYCK_STEEPH_LIT_Y);
            darkHidden =
                cMapManager::getTileSafe_IsLOSBlack(respack::LORWYCK_STEEPH_DARK_X, respack::LORWYCK_STEEPH_DARK_Y);
        }
        if (f == 595)
            if (cInteractionManager* im = pl ? pl->getInteractionManager() : nullptr; im && liveSteeph())
                im->interaction_RequestSync(liveSteeph());
        if (!told) {
            told = true;
            followed = DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
                e, DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW);
            followed = followed && cDia::questCheck(DBQuestBH::rLorwyck_Steeph, 1);
        }
        if (const cEntity* cat = liveCat(); cat && f < 600) {
            catDX = cat->mMapPosition->mX - cCamera::mMapPosition.mX;
            catDY = cat->mMapPosition->mY - cCamera::mMapPosition.mY;
            catCame = catCame || (std::abs(catDX) <= 4 && std::abs(catDY) <= 3);
        }
        talked = talked || cDialogueManager::isActive();
        if (cDialogueManager::mChoice_IsActive)
            for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++)
                if (const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
                    c && c->mIsActive && c->mPreSorted_Text.find(hereHeIs) != std::string::npos)
                    offered = true;
        // Her thanks, typed out, with the cat beside the player.
        const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        if (!shot && shownLine() == thanks && box &&
            box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("lorwyck_steeph_cat_home.png"));
            shot = true;
        }
        if (f > 610) testsupport::dialogue_StepTowardAnswer(f, lastStep, hereHeIs, 12);
        completeAtEnd =
            cDia::questComplete(DBQuestBH::rLorwyck_Steeph) && cDia::questCheck(DBQuestBH::rLorwyck_Steeph, 2);
        catStays = DBCharacterBH::rPet_Cat_Max &&
                   DBCharacterBH::rPet_Cat_Max->mResolvedAIType == cAIManager::AITYPE_WILDLIFE_CAT;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(litSeen) << "the open tile by her home is dark to the line of sight";
    EXPECT_TRUE(darkHidden) << "the walled-in cell by her home is in sight";
    EXPECT_TRUE(followed) << "the follow event did not move the quest to stage 1";
    EXPECT_TRUE(catCame) << "the cat never came into the camera's view; last seen " << catDX << "," << catDY;
    EXPECT_TRUE(talked) << "the interact press below Steeph opened no dialogue";
    EXPECT_TRUE(offered) << "the cat in view was not offered to her";
    EXPECT_TRUE(shot) << "her thanks were never shown";
    EXPECT_TRUE(completeAtEnd);
    EXPECT_TRUE(catStays) << "the cat still follows the player";
}

TEST(LorwyckFolkRun, TheNorthGateArcherLetsThePlayerPassOnlyAfterTheKingsSendOff) {
    // Just south of Rehtu (198, 532): E at 400 with the gate shut; the king's send-off event; E again at 1400.
    const std::string inputs = "400 key down E\n404 key up E\n1400 key down E\n1404 key up E\n";
    const std::string gate(cLanguageDia::get("Rehtu.Gate.1")), open(cLanguageDia::get("Rehtu.Open.1"));
    int64_t lastStep = 0;
    bool gateBefore = true, gateAfter = false, sawGate = false, sawOpenEarly = false, sawOpen = false;
    const int rc = runNewGameAt(198.5f, 533.3f, 2200, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390) gateBefore = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        if (f == 1300) {
            DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
                e, DBCutsceneBH::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED);
            gateAfter = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        }
        const std::string line = shownLine();
        if (f < 1300) {
            sawGate = sawGate || line == gate;
            sawOpenEarly = sawOpenEarly || line == open;
        } else {
            sawOpen = sawOpen || line == open;
        }
        testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_FALSE(gateBefore);
    EXPECT_TRUE(gateAfter) << "the send-off did not open the north gate";
    EXPECT_TRUE(sawGate) << "the archer did not turn the player back";
    EXPECT_FALSE(sawOpenEarly);
    EXPECT_TRUE(sawOpen) << "after the send-off the archer still refused";
}

} // namespace
