// Firlun's teachers in the running game: the weaver's lesson asked for at her shop by a player who knows a spell,
// and the fishing teacher's two bait gifts, each given once, played with the interact key from a new game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ambience/cSchedule.h"
#include "combat/cAbilityData.h"
#include "content/DBAbilityBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInMap0_Firlun.h"

namespace {

// Frames of walking down from the lever, through the gate, to just above the guard.
constexpr int WALK_FRAMES = 150;

// The shown line has typed out: the moment a reader sees it whole.
bool lineShown(std::string_view nameIn) {
    const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    return cDialogueManager::isActive() && box &&
           box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT && cDia::mDiaNode_CurrentPlaying &&
           cDia::mDiaNode_CurrentPlaying->mText == cLanguageDia::get(nameIn);
}

using testsupport::runNewGameAt;

TEST(FirlunRun, TheWeaverTeachesAPlayerWhoKnowsASpellAtHerShop) {
    // Just south of Rilleno at her shop, the end of her route (314, 537): E opens her talk; the reader asks for the
    // lesson.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string teach = "能教我";
    int64_t lastStep = 0, choiceSeen = -1;
    bool talked = false, shot = false, lessonShot = false;
    bool lockedBefore = false;
    int stateBefore = -1;
    const int rc = runNewGameAt(314.5f, 538.6f, 1800, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        cCharacterData* rilleno = DBCharacterBH::rFirlun_Rilleno;
        if (!rilleno) return;
        if (f == 380) {
            // The shop's hours and a first spell, as a player arriving at work time with one learned.
            rilleno->mScheduleState_Current = cSchedule::STATE_ATWORK;
            e->mPlayerData->ability_SetSavedState(DBAbilityBH::mMagicAttackBuff1->mIndexInDatabase, false, 0);
            lockedBefore = DBRecipeBH::rSilk_Hat->isLocked();
            stateBefore = DBQuestBH::rFirlun_MagicWeaving->mState;
        }
        if (f < 380) return;
        rilleno->mScheduleState_Current = cSchedule::STATE_ATWORK;
        // She moves about her shop as the game's draws take her: the player steps up just below her.
        if (f == 392 || f == 398)
            if (const cEntity* r = rilleno->mLinkedPlaceholder ? rilleno->mLinkedPlaceholder->mLinkedEntity : nullptr)
                cGameChanger::teleport_SendEntityTo(e, r->mMapPosition->mX, r->mMapPosition->mY + 0.9f, -1, true);
        talked = talked || cDialogueManager::isActive();
        if (!shot && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("firlun_rilleno_choice.png"));
            shot = true;
        }
        if (!lessonShot && lineShown("Rilleno.Known.1")) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("firlun_rilleno_lesson.png"));
            lessonShot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, teach, 12);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Rilleno opened no dialogue";
    EXPECT_TRUE(shot) << "her talk never reached its question";
    EXPECT_TRUE(lessonShot) << "the lesson's first line was never shown";
    EXPECT_TRUE(lockedBefore);
    EXPECT_EQ(stateBefore, 0);
    EXPECT_EQ(DBQuestBH::rFirlun_MagicWeaving->mState, 2);
    EXPECT_FALSE(DBRecipeBH::rSilk_Hat->isLocked());
}

TEST(FirlunRun, TheFishingTeachersTwoBaitGiftsComeOnceEach) {
    // Just south of Fishy Tim at his home (338, 537): E four times, at home twice then at his leisure spot twice.
    std::string inputs;
    const int presses[] = {400, 900, 1400, 1900};
    for (int p : presses)
        inputs += std::to_string(p) + " key down E\n" + std::to_string(p + 4) + " key up E\n";
    int64_t bread[4] = {-1, -1, -1, -1}, worms[4] = {-1, -1, -1, -1};
    int talks = 0;
    int64_t lastStep = 0;
    bool wasActive = false, giftShot = false;
    const int rc = runNewGameAt(338.4f, 538.0f, 2400, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        cCharacterData* tim = DBCharacterBH::rFirlun_FishyTim;
        if (f < 380 || !tim) return;
        tim->mScheduleState_Current = f < 1300 ? cSchedule::STATE_ATHOME : cSchedule::STATE_ATLEISURE;
        const bool active = cDialogueManager::isActive();
        if (active && !wasActive) talks++;
        wasActive = active;
        if (!giftShot && lineShown("FishyTim.Home.Gift.2")) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("firlun_fishytim_gift.png"));
            giftShot = true;
        }
        // Each talk is clicked through; the counts are read just before the next press.
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
        for (int i = 0; i < 4; i++)
            if (f == presses[i] + 450) {
                bread[i] = e->mInventory->getQuantity(DBItemBH::rFishingBait_Bread);
                worms[i] = e->mInventory->getQuantity(DBItemBH::rFishingBait_JuicyWorm);
            }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(talks, 4) << "each press beside him opened a talk";
    EXPECT_TRUE(giftShot);
    EXPECT_EQ(bread[0], 10);
    EXPECT_EQ(bread[1], 10) << "the home gift came once";
    EXPECT_EQ(worms[1], 0);
    EXPECT_EQ(worms[2], 10);
    EXPECT_EQ(worms[3], 10) << "the leisure gift came once";
    EXPECT_EQ(bread[3], 10);
}

TEST(FirlunRun, TheLeverOnTheTownSideOpensTheGateAndTheGuardOutsideRewardsTheOpener) {
    // Just south of the lever inside the south gate: E pulls it; the player walks out through the gate to the
    // guard below it and speaks to him.
    const std::string inputs = "400 key down E\n404 key up E\n560 key down Down\n" + std::to_string(560 + WALK_FRAMES) +
                               " key up Down\n800 key down E\n804 key up E\n";
    bool gateBefore = true, gateAfter = false, talked = false, shot = false;
    int64_t goldBefore = -1, gold = -1, lastStep = 0;
    const int rc =
        runNewGameAt(respack::FIRLUN_GATE_LEVER_X, respack::FIRLUN_GATE_LEVER_Y + 0.9f, 1600, inputs,
                     [&](int64_t f, cPlayer*, cEntity* e) {
                         if (f == 390) {
                             gateBefore = cDia::switchCheck(respack::FIRLUN_GATE_SWITCH);
                             goldBefore = e->mInventory->getQuantity(DBItemBH::rGold);
                         }
                         if (f == 470) {
                             gateAfter = cDia::switchCheck(respack::FIRLUN_GATE_SWITCH);
                             pf::Renderer::saveScreenshot(testsupport::runShotPath("firlun_gate_open.png"));
                         }
                         talked = talked || cDialogueManager::isActive();
                         if (!shot && lineShown("Fithswin.Reward.1")) {
                             pf::Renderer::saveScreenshot(testsupport::runShotPath("firlun_gate_reward.png"));
                             shot = true;
                         }
                         if (f > 810) testsupport::dialogue_StepTowardAnswer(f, lastStep, "", 12);
                         gold = e->mInventory->getQuantity(DBItemBH::rGold);
                     });
    ASSERT_EQ(rc, 0);
    EXPECT_FALSE(gateBefore);
    EXPECT_TRUE(gateAfter) << "the lever did not open the gate";
    EXPECT_TRUE(talked) << "the press beside the guard opened no dialogue";
    EXPECT_TRUE(shot) << "the guard's reward was not told";
    EXPECT_EQ(DBQuestBH::rFirlun_Fithswin_OpenGate->mState, 2);
    EXPECT_EQ(gold - goldBefore, 42);
}

} // namespace
