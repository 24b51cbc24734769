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
