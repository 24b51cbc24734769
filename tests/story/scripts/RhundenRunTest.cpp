// Rhunden in the running game: the interact key beside Girello, the weaver who is always at his loom, opens his
// talk, and its shop answer opens his shop (screenshot of the open shop for a person to look at); Loppeni's offer
// starts his quest, and a second talk with the purse full pays the price he names and completes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/trade/cWindow_Shop.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

using testsupport::runNewGameAt;

const std::string SHOP = "[商店] - 买/卖";

TEST(RhundenRun, GirellosShopAnswerOpensHisShopInTheRunningGame) {
    // Just south of Girello (745, 556): E opens his talk; the reader takes the shop answer.
    const std::string inputs = "400 key down E\n404 key up E\n";
    int64_t lastStep = 0, shopAt = -1;
    bool talked = false, shot = false;
    cShopData* shown = nullptr;
    const int rc = runNewGameAt(745.5f, 557.3f, 1400, inputs, [&](int64_t f, cPlayer* p, cEntity* e) {
        // He moves about his stall as the game's draws take him: the player steps up just below him.
        const cCharacterData* girello = DBCharacterBH::rRhunden_Girello;
        if ((f == 392 || f == 398) && girello && girello->mLinkedPlaceholder)
            if (const cEntity* g = girello->mLinkedPlaceholder->mLinkedEntity)
                cGameChanger::teleport_SendEntityTo(e, g->mMapPosition->mX, g->mMapPosition->mY + 0.9f, -1, true);
        talked = talked || cDialogueManager::isActive();
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, SHOP, 12);
        cWindow_Shop* shop = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Shop : nullptr;
        if (shop && shop->mIsActive) {
            if (shopAt < 0) shopAt = f;
            shown = shop->mCurrentlySyncedShopData;
            if (!shot && f >= shopAt + 30) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("rhunden_girello_shop.png"));
                shot = true;
            }
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact press below Girello opened no dialogue";
    EXPECT_GE(shopAt, 0) << "no shop opened";
    EXPECT_EQ(shown, DBShopBH::rRhunden_Girello);
    EXPECT_TRUE(shot);
}

TEST(RhundenRun, LoppenisOfferStartsHisQuestAndTheSecondTalkPaysHisPriceAndCompletesIt) {
    // Just south of Loppeni (724, 569): E opens the offer; once it has ended, E again opens the price, and the
    // reader pays. He wanders about his spot, so before each press the hero steps up below where he stands.
    const std::string inputs = "400 key down E\n404 key up E\n2400 key down E\n2404 key up E\n";
    const std::string pay(cLanguageDia::get("Loppeni.Price.Pay"));
    const int64_t purse = 60000;
    int64_t lastStep = 0, firstEnded = -1, secondStarted = -1, gold = -1, choiceSeen = -1;
    bool startedAfterFirst = false, wasActive = false, shot = false;
    int questState = -1;
    std::string question;
    bool takenAsNamed = false;
    int64_t beansBefore = -1, beans = -1;
    const int rc = runNewGameAt(724.5f, 570.3f, 4200, inputs, [&](int64_t f, cPlayer*, cEntity* e) {
        if (f == 390 || f == 2390) testsupport::hero_StepBelow(e, DBCharacterBH::rRhunden_Loppeni);
        if (f == 390)
            e->mInventory->addItem(DBItem::mCurrencyItemData,
                                   purse - e->mInventory->getQuantity(DBItem::mCurrencyItemData), false, false);
        beans = e->mInventory->getQuantity(DBItemBH::rCrystalBean);
        if (f == 390) beansBefore = beans;
        const cQuestData* q = DBQuestBH::rRhunden_Loppeni;
        const bool active = cDialogueManager::isActive();
        if (wasActive && !active && firstEnded < 0) firstEnded = f;
        // The ended talk's actions have run a few frames on.
        if (firstEnded >= 0 && f == firstEnded + 10) startedAfterFirst = cDia::questCheck(q, 0);
        questState = q ? q->mState : -1;
        if (!wasActive && active && firstEnded >= 0 && secondStarted < 0) secondStarted = f;
        wasActive = active;
        // The question stays up a moment for its picture before the reader answers.
        if (!shot && secondStarted >= 0 && cDialogueManager::mChoice_IsActive) {
            if (choiceSeen < 0) choiceSeen = f;
            if (f < choiceSeen + 40) return;
            if (cDia::mDiaNode_CurrentPlaying) question = cDia::mDiaNode_CurrentPlaying->mText;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("rhunden_loppeni_price.png"));
            shot = true;
        }
        if (f > 410) testsupport::dialogue_StepTowardAnswer(f, lastStep, pay, 12);
        gold = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
        if (!question.empty() && DBItem::mCurrencyItemData)
            takenAsNamed =
                question.find(DBItem::mCurrencyItemData->getName_WithQuantity(purse - gold)) != std::string::npos;
    });
    ASSERT_EQ(rc, 0);
    ASSERT_GE(firstEnded, 0) << "the interact press below Loppeni opened no dialogue";
    EXPECT_LT(firstEnded, 2400) << "the offer had not ended before the second press";
    EXPECT_TRUE(startedAfterFirst) << "the offer did not start the quest";
    EXPECT_GE(secondStarted, 2400) << "the second press opened no dialogue";
    EXPECT_TRUE(shot) << "the price question never showed";
    EXPECT_EQ(questState, 2) << "paying did not complete the quest";
    // The price is drawn from 5000 up to, not including, 50000, and the bean came with the stage.
    EXPECT_GT(purse - gold, 4999);
    EXPECT_LT(purse - gold, 50000);
    EXPECT_EQ(beans - beansBefore, 1);
    // What was taken is the price the question named.
    EXPECT_TRUE(takenAsNamed) << question << " / taken " << purse - gold;
}

TEST(RhundenRun, DlemnirAtWorkOnHisOwnScheduleOpensHisShop) {
    // Near Dlemnir's shop. The game's own scheduler moves him; once it has him at work, the talk is asked for as
    // the interact key asks for it, and the reader takes the shop answer.
    int64_t lastStep = 0, atWorkFrom = -1, shopAt = -1;
    int stateWhenAsked = -1;
    cShopData* shown = nullptr;
    bool shot = false;
    const int rc = runNewGameAt(739.5f, 565.3f, 3000, "", [&](int64_t f, cPlayer* p, cEntity*) {
        cCharacterData* c = DBCharacterBH::rRhunden_Dlemnir;
        if (!c) return;
        if (atWorkFrom < 0 && f > 390 && c->mScheduleState_Current == 3 && !cDialogueManager::isActive()) {
            atWorkFrom = f;
            stateWhenAsked = c->mScheduleState_Current;
            cGameChanger::dialogue_ReqestFromInteraction(p, c, nullptr);
        }
        if (atWorkFrom >= 0) testsupport::dialogue_StepTowardAnswer(f, lastStep, SHOP, 12);
        cWindow_Shop* shop = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Shop : nullptr;
        if (shop && shop->mIsActive) {
            if (shopAt < 0) shopAt = f;
            shown = shop->mCurrentlySyncedShopData;
            if (!shot && f >= shopAt + 30) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("rhunden_dlemnir_shop.png"));
                shot = true;
            }
        }
    });
    ASSERT_EQ(rc, 0);
    ASSERT_GE(atWorkFrom, 0) << "the scheduler never had Dlemnir at work";
    EXPECT_EQ(stateWhenAsked, 3);
    EXPECT_GE(shopAt, 0) << "no shop opened";
    EXPECT_EQ(shown, DBShopBH::rRhunden_Dlemnir);
}

} // namespace
