// The quest log window: the listing in pages, what an entry shows, and where its clicks go.
#include <gtest/gtest.h>

#include "../ui/GUIFixture.h"
#include "content/DBLiteratureBH.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "menus/cWindow_QuestLog.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {

class QuestLogWindow : public GUIFixture {
protected:
    cWindow_QuestLog* log = nullptr;
    std::vector<cQuestData*> quests;

    void SetUp() override {
        GUIFixture::SetUp();
        log = cWindow_QuestLog::createInScene(false, nullptr);
        log->mLinkedPlayer = mSeat1.get();
        // The log draws only while it is open.
        log->setActive(true, true);
        for (int i = 0; i < 12; i++) {
            cQuestData* q = nullptr;
            q = DBQuest::cr(nullptr, q, "Quest " + std::to_string(i), "about", nullptr, false);
            q->addChild(nullptr, std::make_unique<cQuestData>(1, "step of " + std::to_string(i), "", nullptr))
                ->addComplete(std::make_unique<cQuestData>(2, "end", "", nullptr));
            quests.push_back(q);
        }
    }
    int visibleEntries() const {
        int n = 0;
        for (const cWindow_QuestLog_Sub& s : log->mQuestLogSubs)
            n += s.mGameObjectMain->activeSelf();
        return n;
    }
};

TEST_F(QuestLogWindow, ListsStartedQuestsActiveFirstInPagesOfItsRows) {
    log->sync();
    EXPECT_EQ(log->mText_Title->text(), "Quest log");
    EXPECT_EQ(visibleEntries(), 0);
    // Ten active quests and one complete one; one never started.
    for (int i = 0; i < 11; i++)
        cGameChanger::questStart(quests[static_cast<size_t>(i)], nullptr);
    cGameChanger::questSet(quests[0], 2, nullptr);
    cGameChanger::questSet(quests[1], 1, nullptr);
    log->sync();
    ASSERT_EQ(static_cast<int>(log->mQuestLogSubs.size()), cWindow_QuestLog::ROWS_PER_PAGE);
    EXPECT_EQ(log->mPageSystem->getMaxPage(), 2);
    EXPECT_EQ(visibleEntries(), 8);
    const cWindow_QuestLog_Sub& first = log->mQuestLogSubs[0];
    EXPECT_EQ(first.mLinkedQuest, quests[1]);
    EXPECT_EQ(first.mText_Title->text(), "step of 1");
    EXPECT_EQ(log->mQuestLogSubs[1].mText_Title->text(), "Quest 2");
    EXPECT_TRUE(first.mObject_Map->activeSelf());
    EXPECT_FALSE(first.mImage_Complete->activeSelf());
    log->mPageSystem->page_Change(1, false);
    EXPECT_EQ(visibleEntries(), 3);
    const cWindow_QuestLog_Sub& last = log->mQuestLogSubs[2];
    EXPECT_EQ(last.mLinkedQuest, quests[0]);
    EXPECT_TRUE(last.mImage_Complete->activeSelf());
    EXPECT_FALSE(last.mObject_Map->activeSelf());
}

TEST_F(QuestLogWindow, AnEntryOpensTheQuestsBookAtItsCurrentStage) {
    DBLiteratureBH books;
    books.loadDatabase();
    cWindow_Literature* book = cWindow_Literature::createInScene();
    cGameChanger::questStart(quests[3], nullptr);
    cGameChanger::questSet(quests[3], 1, nullptr);
    log->sync();
    ASSERT_EQ(log->mQuestLogSubs[0].mLinkedQuest, quests[3]);
    EXPECT_TRUE(log->button_HandleClick(log->mQuestLogSubs[0].mButton_Main, nullptr));
    ASSERT_TRUE(book->mIsActive);
    EXPECT_EQ(book->mText_Title->text(), "Quest 3");
    EXPECT_EQ(book->mContext_Book->mText_Other->text(), "step of 3\n\n");
}

} // namespace

namespace {
// Quests hidden from the log never show, started or complete; 17 quests in rows of 8 fill 3 pages, the last with
// one row; the shoulder keys and page buttons wrap; the map button opens the full map on the quest; with every
// quest complete the pad coming across lands on the first title, for there is no map button.
TEST_F(QuestLogWindow, HiddenQuestsNeverShowAndThePagesWrapBothWays) {
    EXPECT_TRUE(log->mAutoMove_Active) << "the log slides in";
    cQuestData* secret = nullptr;
    secret = DBQuest::cr(nullptr, secret, "Secret", "about", nullptr, true);
    secret->addChild(nullptr, std::make_unique<cQuestData>(1, "secret step", "", nullptr));
    cQuestData* secretDone = nullptr;
    secretDone = DBQuest::cr(nullptr, secretDone, "SecretDone", "about", nullptr, true);
    secretDone->addChild(nullptr, std::make_unique<cQuestData>(1, "x", "", nullptr))
        ->addComplete(std::make_unique<cQuestData>(2, "end", "", nullptr));
    cGameChanger::questStart(secret, nullptr);
    cGameChanger::questSet(secretDone, 2, nullptr);
    for (int i = 12; i < 17; i++) {
        cQuestData* q = nullptr;
        q = DBQuest::cr(nullptr, q, "Quest " + std::to_string(i), "about", nullptr, false);
        q->addChild(nullptr, std::make_unique<cQuestData>(1, "step", "", nullptr))
            ->addComplete(std::make_unique<cQuestData>(2, "end", "", nullptr));
        quests.push_back(q);
    }
    for (cQuestData* q : quests)
        cGameChanger::questStart(q, nullptr);
    log->sync();
    EXPECT_EQ(log->mPageSystem->getMaxPage(), 3);
    for (int p = 0; p < 3; p++) {
        log->mPageSystem->setCurrentPage(p, false);
        log->sync();
        for (const cWindow_QuestLog_Sub& s : log->mQuestLogSubs) {
            EXPECT_NE(s.mLinkedQuest, secret);
            EXPECT_NE(s.mLinkedQuest, secretDone);
        }
        if (p == 2) {
            EXPECT_EQ(visibleEntries(), 1);
        }
    }
    cClickInfo click(mSeat1.get());
    // R1 from the last page wraps to the first, L1 back.
    EXPECT_TRUE(
        log->button_HandleClick(nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, false, true)));
    EXPECT_EQ(log->mPageSystem->getCurrentPage(), 0);
    EXPECT_EQ(visibleEntries(), 8);
    EXPECT_TRUE(
        log->button_HandleClick(nullptr, click.setAsJoypad__(nullptr, {}, false, false, false, false, true, false)));
    EXPECT_EQ(log->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(visibleEntries(), 1);
    EXPECT_TRUE(log->button_HandleClick(log->mPageSystem->mButton_PageNext, click.setAsMouse_LeftClick({})));
    EXPECT_EQ(log->mPageSystem->getCurrentPage(), 0);
    EXPECT_TRUE(log->button_HandleClick(log->mPageSystem->mButton_PagePrev, click.setAsMouse_LeftClick({})));
    EXPECT_EQ(log->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(log->mPageSystem->mText_Page->text(), cLanguage::GUI_PAGE + "3/3");
    // The page outlives a close and is clamped at the next opening.
    log->setActive(false, true);
    log->setActive(true, true);
    EXPECT_EQ(log->mPageSystem->getCurrentPage(), 2);
    EXPECT_EQ(log->mWindowType, cWindow::WINDOWTYPE_NONCRITICAL);
    // The map button opens the full map on the quest.
    cWindow_Fullmap* map = cWindow_Fullmap::createInScene();
    ASSERT_NE(map, nullptr);
    const cWindow_QuestLog_Sub& s = log->mQuestLogSubs[0];
    ASSERT_NE(s.mLinkedQuest, nullptr);
    EXPECT_TRUE(log->button_HandleClick(s.mButton_Map, click.setAsMouse_LeftClick({})));
    EXPECT_EQ(map->mContext_Requested, cWindow_Fullmap::CONTEXT_QUESTMARKER);
    // Everything complete: the pad coming across lands on row 0's title.
    for (cQuestData* q : quests)
        cGameChanger::questSet(q, 2, nullptr);
    log->mPageSystem->setCurrentPage(0, false);
    log->sync();
    ASSERT_TRUE(log->mQuestLogSubs[0].mImage_Complete->activeSelf());
    EXPECT_EQ(log->joypad_GetDefaultButtonFromJoypadComeIntoScope(true, false), log->mQuestLogSubs[0].mButton_Main);
}
} // namespace
