// The main quest in the running game: Ghenril's send-off gives its gold and starts the quest when the
// talk ends; a card challenge on him (a deck holder of Ashwick) with no cards sells the starter cards and opens
// the table with them; the king's audience is opened by the interact key beside him and read to
// its end, answering that the player cannot be the hero; its sent-away event gives its package in one box while
// the quest moves to stage 4 and the north gate's switch turns. Screenshots of the audience's question and the
// package box are left for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Renderer.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {

using testsupport::runNewGameAt;

TEST(MainQuestRun, GhenrilsSendOffAnsweredAtOnceGivesItsGoldAndStartsTheQuest) {
    // Below Ghenril (389, 607): E opens his talk; the reader answers that the player goes at once.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string confident(cLanguageDia::get("Ghenril.Start.AnswerA"));
    int64_t lastStep = 0, goldBefore = -1, gold = -1, choiceSeen = -1;
    bool talked = false, shot = false, started = false;
    const int rc = runNewGameAt(389.5f, 608.3f, 2600, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        const int64_t now = e->mInventory->getQuantity(DBItemBH::rGold);
        if (f == 390) goldBefore = now;
        talked = talked || cDialogueManager::isActive();
        // The question stays up a moment for its picture before the reader answers.
        if (!shot && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("ghenril_sendoff_choice.png"));
            shot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, confident, 12);
        gold = now;
        started = cDia::questCheck(DBQuestBH::rMainQuest, 0);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Ghenril opened no dialogue";
    EXPECT_TRUE(shot) << "the send-off never reached its question";
    // The gift comes with the send-off's last event and the quest with the end of the talk right after it (the
    // headless tables tell the two apart); here both are in place, once.
    EXPECT_TRUE(started);
    EXPECT_EQ(gold - goldBefore, 350);
}

TEST(MainQuestRun, AChallengeWithNoCardsSellsTheStarterCardsAndTheTableOpensWithThem) {
    // Below Ghenril, who holds a deck: F challenges him; the reader accepts the offer.
    const std::string inputs = "400 key down F\n404 key up F\n";
    const std::string accept(cLanguageDia::get("CardGeneric.Offer.Accept"));
    int64_t lastStep = 0;
    int cardsBefore = -1, cardsAtTable = -1;
    bool talked = false, tableOpened = false;
    const int rc = runNewGameAt(389.5f, 608.3f, 1500, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        const cCardInventory_Player* c = e->mPlayerData->mCardInventory.get();
        const int cards = c->getTotalCards_UpTo(1000);
        if (f == 390) cardsBefore = cards;
        talked = talked || cDialogueManager::isActive();
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, accept, 12);
        if (!tableOpened && cCardGameManager::mState_Current >= cCardGameManager::STATE_SHOWGAMELOGO) {
            tableOpened = true;
            cardsAtTable = cards;
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the challenge key below Ghenril opened no dialogue";
    EXPECT_EQ(cardsBefore, 0);
    EXPECT_TRUE(tableOpened) << "the card table never opened";
    EXPECT_EQ(cardsAtTable, 13);
}

TEST(MainQuestRun, TheKingsAudienceReadToItsEndSendsThePlayerNorthWithTheReservedPackage) {
    // Just south of the king at his home in Lorwyck's castle (210, 557): E opens his audience; the reader then
    // clicks on and answers the question.
    const std::string inputs = "400 key down E\n404 key up E\n";
    const std::string reserved(cLanguageDia::get("King.Audience.AnswerB"));
    const std::string question(cLanguageDia::get("King.Audience.Question").substr(0, 6));
    int64_t lastStep = 0;
    int giftBoxes = 0;
    const cWindow_Message_Entry* lastGift = nullptr;
    int itemsInTheBox = 0;
    bool talked = false, questionShot = false, giftShot = false, atFourBefore = true, gateBefore = true;
    int64_t choiceSeen = -1;
    int64_t firstGiftFrame = -1, beans = -1, potions = -1;
    bool atFourAfter = false, gateAfter = false;
    const int rc = runNewGameAt(210.5f, 558.3f, 5400, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390) {
            atFourBefore = cDia::questCheck(DBQuestBH::rMainQuest, 4);
            gateBefore = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        }
        talked = talked || cDialogueManager::isActive();
        if (!questionShot && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("king_audience_question.png"));
            questionShot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, reserved, 12);
        beans = e->mInventory->getQuantity(DBItem::mDefaultItemCrystalBean);
        potions = e->mInventory->getQuantity(DBItemBH::rHealth_L);
        atFourAfter = cDia::questCheck(DBQuestBH::rMainQuest, 4);
        gateAfter = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE);
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        const cWindow_Message_Entry* showing = cWindow_Message::getCurrent();
        const bool gift = box && box->mIsActive && showing && showing->mItemTotal > 0;
        if (gift && showing != lastGift) giftBoxes++;
        lastGift = gift ? showing : nullptr;
        if (gift) {
            itemsInTheBox = showing->mItemTotal;
            if (firstGiftFrame < 0) firstGiftFrame = f;
            if (!giftShot && f >= firstGiftFrame + 20) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("king_audience_gift.png"));
                giftShot = true;
            }
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press beside the king opened no dialogue";
    EXPECT_FALSE(atFourBefore);
    EXPECT_FALSE(gateBefore);
    EXPECT_TRUE(questionShot) << "the audience never reached its question";
    EXPECT_EQ(giftBoxes, 1);
    // Two crystal beans, large health and elixir potions and two kinds of scroll.
    EXPECT_EQ(itemsInTheBox, 5);
    EXPECT_EQ(beans, 2);
    EXPECT_EQ(potions, 100);
    EXPECT_TRUE(atFourAfter);
    EXPECT_TRUE(gateAfter);
    std::cout << "gift at frame " << firstGiftFrame << "\n";
}

} // namespace
