// Lorwyck's merchants in the running game: the interact key beside the feast maker at her work opens her own
// conversation, whose shop answer opens her shop (its picture is kept for a person to look at); the butcher takes
// his blubber hand-in and the quest completes with its reward once the talk ends; and the jeweller, talked to at
// work with the brooch quest at its start, repairs the brooch for 8,000, the quest's stage taking the price and the
// broken brooch and giving the mended one when the talk ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/cWindow_Shop.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/cPlayerWindowCollection.h"

namespace {

using testsupport::runNewGameAt;

// The quest's own start, as a talk would leave it: started, waiting at its main node.
void startQuest(cQuestData* q) {
    q->resetToEmpty_ForNewGame();
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q;
}

// The shown answer whose text holds one of the wanted parts, tried in order.
bool choiceHolds(const std::string& partIn) {
    for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        if (c && c->mIsActive && c->mPreSorted_Text.find(partIn) != std::string::npos) return true;
    }
    return false;
}

TEST(LorwyckTradeRun, TheInteractKeyBesideTheFeastMakerAtWorkOpensHerConversationAndHerShop) {
    // A short step west along her route until she is in reach; E once the walk has stopped.
    const std::string inputs = "200 key down Left\n260 key up Left\n800 key down e\n802 key up e\n";
    const std::string shop = "[商店]";
    const std::string greeting(cLanguageDia::get("FeastMaker.Work.1"));
    int64_t lastStep = 0, shopSeen = -1;
    bool greeted = false, shot = false;
    cShopData* shown = nullptr;
    const int rc =
        runNewGameAt(respack::LORWYCK_FEASTMAKER_APPROACH_X, respack::LORWYCK_FEASTMAKER_APPROACH_Y, 1400, inputs,
                     [&](int64_t f, cPlayer* p, cEntity*) {
                         cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
                         if (box && cDialogueManager::isActive() && box->mCurrentText == greeting) greeted = true;
                         if (f > 802) testsupport::dialogue_StepTowardAnswer(f, lastStep, shop, 20);
                         cWindow_Shop* w = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Shop : nullptr;
                         if (!w || !w->mIsActive) return;
                         shown = w->mCurrentlySyncedShopData;
                         if (shopSeen < 0) shopSeen = f;
                         if (!shot && f >= shopSeen + 30) {
                             pf::Renderer::saveScreenshot(testsupport::runShotPath("lorwyck_feast_maker_shop.png"));
                             shot = true;
                         }
                     });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(greeted) << "her own greeting at work never showed";
    EXPECT_EQ(shown, DBShopBH::rLorwyck_FeastMaker);
    EXPECT_TRUE(shot) << "the shop never stayed open for its picture";
}

// A talk with the character as from the player's interaction, once the character is at work, read to the end by
// answers chosen from what each question shows.
struct TalkAtWork {
    // The row's field: the rows are made while the run loads.
    cCharacterData** who;
    int64_t requestAt;
    std::function<std::string()> answer;
    int64_t lastStep = 0;
    bool requested = false, talked = false;
    void frame(int64_t f, cPlayer* p) {
        cCharacterData* c = *who;
        if (!c) return;
        // The schedule's own state is kept at work until the talk has started.
        if (!requested) c->mScheduleState_Current = cSchedule::STATE_ATWORK;
        if (!requested && f >= requestAt) {
            cGameChanger::dialogue_ReqestFromInteraction(p, c, nullptr);
            requested = true;
        }
        talked = talked || cDialogueManager::isActive();
        if (requested) testsupport::dialogue_StepTowardAnswer(f, lastStep, answer(), 12);
    }
};

TEST(LorwyckTradeRun, TheButcherTakesTheHandInAndTheQuestCompletesWithItsRewardWhenTheTalkEnds) {
    const std::string handOver(cLanguageDia::get("Ilsul.Check.HandOver"));
    int64_t goldBefore = -1, gold = -1, blubber = -1;
    const std::string lastLine(cLanguageDia::get("Ilsul.Given.7"));
    bool complete = false, lastLineShown = false, completeAtLastLine = false;
    TalkAtWork talk{&DBCharacterBH::rLorwyck_Ilsul, 420, [&] {
                        // The quest's answer carries its title.
                        return choiceHolds(handOver) ? handOver : DBQuestBH::rLorwyck_Ilsul->mTitle;
                    }};
    const int rc = runNewGameAt(respack::LORWYCK_FEASTMAKER_APPROACH_X, respack::LORWYCK_FEASTMAKER_APPROACH_Y, 1800,
                                "", [&](int64_t f, cPlayer* p, cEntity* e) {
                                    if (f == 400) {
                                        startQuest(DBQuestBH::rLorwyck_Ilsul);
                                        e->mInventory->addItem(DBItemBH::rLurtakBlubber, 15, false, false);
                                        goldBefore = e->mInventory->getQuantity(DBItemBH::rGold);
                                    }
                                    if (f < 410) return;
                                    talk.frame(f, p);
                                    complete = cDia::questComplete(DBQuestBH::rLorwyck_Ilsul);
                                    cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
                                    if (box && cDialogueManager::isActive() && box->mCurrentText == lastLine) {
                                        lastLineShown = true;
                                        completeAtLastLine = completeAtLastLine || complete;
                                    }
                                    gold = e->mInventory->getQuantity(DBItemBH::rGold);
                                    blubber = e->mInventory->getQuantity(DBItemBH::rLurtakBlubber);
                                });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talk.talked) << "no talk with the butcher opened";
    EXPECT_TRUE(complete);
    EXPECT_TRUE(lastLineShown);
    EXPECT_FALSE(completeAtLastLine) << "the quest moved while its line still showed";
    // The reward is the quest table's; the butcher lets the player keep the blubber.
    EXPECT_GT(gold, goldBefore);
    EXPECT_EQ(blubber, 15);
}

TEST(LorwyckTradeRun, TheJewellerRepairsTheBroochFor8000AndItsStageSwapsTheBroochWhenTheTalkEnds) {
    const std::string yes(cLanguageDia::get("Juntilf.Broach.Yes"));
    int64_t goldBefore = -1, gold = -1, broken = -1, mended = -1;
    bool atOne = false;
    TalkAtWork talk{&DBCharacterBH::rLorwyck_Juntilf, 420, [&] {
                        // The repair's answer is labelled with the broken brooch's name.
                        const std::string brooch = DBItemBH::rQuestItem_BrokenBroach->getName();
                        return choiceHolds(brooch) ? brooch : yes;
                    }};
    const int rc = runNewGameAt(respack::LORWYCK_FEASTMAKER_APPROACH_X, respack::LORWYCK_FEASTMAKER_APPROACH_Y, 2400,
                                "", [&](int64_t f, cPlayer* p, cEntity* e) {
                                    if (f == 400) {
                                        startQuest(DBQuestBH::rLorwyck_Yunrul);
                                        e->mInventory->addItem(DBItemBH::rQuestItem_BrokenBroach, 1, false, false);
                                        e->mInventory->addItem(DBItem::mCurrencyItemData, 9000, false, false);
                                        goldBefore = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
                                    }
                                    if (f < 410) return;
                                    talk.frame(f, p);
                                    atOne = cDia::questCheck(DBQuestBH::rLorwyck_Yunrul, 1);
                                    gold = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
                                    broken = e->mInventory->getQuantity(DBItemBH::rQuestItem_BrokenBroach);
                                    mended = e->mInventory->getQuantity(DBItemBH::rQuestItem_BrokenBroach_Repaired);
                                });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talk.talked) << "no talk with the jeweller opened";
    EXPECT_TRUE(atOne);
    EXPECT_EQ(goldBefore - gold, 8000);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(mended, 1);
}

} // namespace
