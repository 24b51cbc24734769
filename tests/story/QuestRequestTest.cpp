// Quest requests and views: starting, setting stages, completing, the quest-log book and the map marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ui/GUIFixture.h"
#include "content/DBLiteratureBH.h"
#include "content/DBQuestBH.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_Literature_Context.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "story/DBLiterature.h"
#include "story/DBQuest.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cQuestData.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Action indexes that tell the two kinds of test action apart: straight() puts MARK_START on the
// quest record, and stage() puts MARK_STAGE on a node unless given another index.
// QuestActions::count() then shows how often each kind ran.
constexpr int MARK_START = 9101;
constexpr int MARK_STAGE = 9102;

// Records every game-layer action with the player it ran for and the quest's state at that moment.
class QuestActions : public cActionManager {
public:
    struct Seen {
        int index;
        cPlayer* player;
        int questState;
        bool notificationOpen;
    };
    std::vector<Seen> mSeen;
    // Quest whose state is copied at every recorded action; while it is null the recorded state is
    // -1. straight() points it at the quest it has just built, so in a test with two quests it
    // follows the later one.
    cQuestData* mWatch = nullptr;
    QuestActions() { mInstance = this; }
    // Unhooks itself only while it is still the installed manager, so a manager installed after
    // this one is left in place.
    ~QuestActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    // The snapshot is taken while the action is running, not after the request returns. That is
    // what lets the tests check the order of steps inside a single questSet() call.
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer* p) override {
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        mSeen.push_back(
            {a->mActionIndex, p, mWatch ? mWatch->mState : -1, box && box->mItemReceivedNotification_Active});
        return true;
    }
    int count(int index) const {
        return static_cast<int>(
            std::count_if(mSeen.begin(), mSeen.end(), [&](const Seen& s) { return s.index == index; }));
    }
};

// Both texts carry the id, so stage(3) has the title "stage 3" and the help "help 3", which the
// quest-log test finds joined as one page.
std::unique_ptr<cQuestData> stage(int id, int markIn = MARK_STAGE) {
    return std::make_unique<cQuestData>(id, "stage " + std::to_string(id), "help " + std::to_string(id), act(markIn));
}

// Shared stage for the tests: a player entity named Ann in the one seat, the literature tables for
// the quest-log book, and a town that serves as the region of the straight quests. The tests call
// cGameChanger and then read the quest, the recorded actions, the two logs or a window.
class QuestRequests : public GUIFixture {
protected:
    QuestActions actions;
    cEntity hero;
    cPlayer* seat = nullptr;
    DBLiteratureBH books;
    cPOIData town;

    void SetUp() override {
        GUIFixture::SetUp();
        cVisualLogManager::init();
        hero.setAsPlayer();
        hero.mIsActive = true;
        hero.mPlayerData->mPlayerName = "Ann";
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
        books.loadDatabase();
        town.mProsperityData = std::make_unique<cProsperityData>();
    }
    void TearDown() override {
        // The players go before the base fixture is torn down, the reverse of the order in
        // SetUp().
        cPlayer::staticContainer_Clear();
        GUIFixture::TearDown();
    }
    // A quest with a start action and the straight chain 1-2-3 ending in terminal 4.
    cQuestData* straight(const std::string& title) {
        cQuestData* q = nullptr;
        q = DBQuest::cr(nullptr, q, title, "about " + title, &town, false);
        q->mAction_OnChecked = act(MARK_START);
        // Each add call returns the node it added, so the calls nest: 2 hangs under 1, 3 under 2
        // and 4 under 3. Only stage 3 is given the town as target, which the map test relies on.
        q->addChild(nullptr, stage(1))->addChild(nullptr, stage(2))->addChild(&town, stage(3))->addComplete(stage(4));
        actions.mWatch = q;
        return q;
    }
    bool logged(const std::string& s) const {
        return std::any_of(mLog.lines.begin(), mLog.lines.end(),
                           [&](const auto& l) { return l.second.find(s) != std::string::npos; });
    }
    bool visualLogNames(const std::string& s) const {
        return std::any_of(cVisualLogManager::mData.begin(), cVisualLogManager::mData.end(),
                           [&](const cVisualLogEntry& e) { return e.mText.find(s) != std::string::npos; });
    }
};

TEST_F(QuestRequests, StartingTwiceRefusesTheSecondAndRunsTheStartActionOnce) {
    cQuestData* q = straight("Twice");
    EXPECT_TRUE(cGameChanger::questStart(q, &hero));
    EXPECT_EQ(q->mState, DBQuest::STATE_CHECKED);
    // A started quest stands at its own record, not at stage 1.
    EXPECT_EQ(q->mQuestCurrentlyAtNode, q);
    EXPECT_TRUE(visualLogNames("Twice"));
    EXPECT_FALSE(cGameChanger::questStart(q, &hero));
    EXPECT_TRUE(logged("ERROR - cGameChaner.questStart(...) Quest has already started. Quest=Twice"));
    // Counted after the refused second start, so a rerun of the start action would show here as 2.
    EXPECT_EQ(actions.count(MARK_START), 1);
    EXPECT_FALSE(cGameChanger::questStart(nullptr, &hero));
    EXPECT_TRUE(logged("ERROR - cGameChaner.questStart(...) Quest is invalid"));
}

TEST_F(QuestRequests, AStageSetTwiceChangesNothingTheSecondTime) {
    cQuestData* q = straight("Q");
    cGameChanger::questStart(q, &hero);
    // Jumps straight from the record to stage 2. Stage 1 is passed over without its action, which
    // is why the stage count further down is 1 and not 2.
    cGameChanger::questSet(q, 2, &hero);
    EXPECT_EQ(q->mQuestCurrentlyAtNode, q->findChild(2));
    EXPECT_TRUE(logged("Setting quest ID=0, to=2"));
    EXPECT_TRUE(logged("Success! questChild=stage 2"));
    cGameChanger::questSet(q, 2, &hero);
    EXPECT_TRUE(logged("ERROR - cGameChaner.questSet(...) Quest child is already checked! childSubIDIn=2"));
    EXPECT_EQ(actions.count(MARK_STAGE), 1);
    // A stage the quest does not have, and no quest at all.
    cGameChanger::questSet(q, 9, &hero);
    EXPECT_TRUE(logged("ERROR - cGameChaner.questSet(...) Cant find child quest data. childSubIDIn=9"));
    cGameChanger::questSet(nullptr, 1, &hero);
    // Neither the unknown id 9 nor the null quest moved the current node.
    EXPECT_EQ(q->mQuestCurrentlyAtNode, q->findChild(2));
}

TEST_F(QuestRequests, ATerminalStageOfAQuestNeverStartedCompletesItBeforeItsRewardRuns) {
    cQuestData* q = straight("Cold");
    // Stage 4 is reached without questStart(), so the quest completes with no start action and no
    // visual log entry.
    cGameChanger::questSet(q, 4, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_COMPLETE);
    EXPECT_EQ(actions.count(MARK_START), 0);
    EXPECT_FALSE(visualLogNames("Cold"));
    EXPECT_TRUE(logged("任务完成!"));
    // The reward saw the quest complete already: the region was recalculated first.
    ASSERT_EQ(actions.mSeen.size(), 1u);
    EXPECT_EQ(actions.mSeen[0].questState, DBQuest::STATE_COMPLETE);
    // Id 0 on a quest not started sets the record itself: its start action runs, without the log line.
    cQuestData* r = straight("Zero");
    cGameChanger::questSet(r, 0, &hero);
    EXPECT_EQ(r->mQuestCurrentlyAtNode, r);
    // The quest "Cold" left this count at 0, so the 1 belongs to "Zero".
    EXPECT_EQ(actions.count(MARK_START), 1);
    EXPECT_FALSE(visualLogNames("Zero"));
}

TEST_F(QuestRequests, AStageBelowATerminalOneReopensTheQuestAndASecondEndingPaysAgain) {
    cQuestData* q = nullptr;
    q = DBQuest::cr(nullptr, q, "Branches", "", nullptr, false);
    // addComplete() returns the ending, so a further branch can hang below it. The tree becomes
    // quest, 1, then the endings 5 and 3 side by side under 1, with 6 and the ending 7 below 5.
    cQuestData* five = q->addChild(nullptr, stage(1))->addComplete(stage(5));
    five->addChild(nullptr, stage(6))->addComplete(stage(7));
    q->findChild(1)->addComplete(stage(3));
    actions.mWatch = q;
    cGameChanger::questStart(q, &hero);
    cGameChanger::questSet(q, 5, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_COMPLETE);
    // Stage 6 is not an ending, so reaching it takes the state from complete back to checked.
    cGameChanger::questSet(q, 6, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_CHECKED);
    EXPECT_EQ(q->mQuestCurrentlyAtNode, q->findChild(6));
    cGameChanger::questSet(q, 7, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_COMPLETE);
    // The sibling ending beside the path is still accepted and pays its reward.
    const int before = actions.count(MARK_STAGE);
    cGameChanger::questSet(q, 3, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_COMPLETE);
    EXPECT_EQ(actions.count(MARK_STAGE), before + 1);
}

TEST_F(QuestRequests, AfterALoadTheStagesOnThePathToTheCurrentOneAreRefused) {
    cQuestData* q = straight("Saved");
    cGameChanger::questStart(q, &hero);
    cGameChanger::questSet(q, 3, &hero);
    pf::BinaryWriter w;
    DBQuestBH::toSaveString(w);
    // Wipes the progress in memory, so finding stage 3 as the current node after the load proves
    // that it came from the saved bytes.
    q->resetToEmpty_ForNewGame();
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(DBQuestBH::parseFromSaveString_(r));
    ASSERT_EQ(q->mQuestCurrentlyAtNode, q->findChild(3));
    const int paid = actions.count(MARK_STAGE);
    // Id 0 is the record and 3 the current node. Stages 1 and 2 were jumped over before the save,
    // yet they are refused too, because they lie on the path to 3.
    for (int id : {0, 1, 2, 3}) {
        cGameChanger::questSet(q, id, &hero);
        EXPECT_EQ(q->mQuestCurrentlyAtNode, q->findChild(3)) << id;
    }
    EXPECT_EQ(actions.count(MARK_STAGE), paid);
    // Stage 4 lies beyond the current node, so it is still accepted after the load.
    cGameChanger::questSet(q, 4, &hero);
    EXPECT_EQ(q->mState, DBQuest::STATE_COMPLETE);
}

TEST_F(QuestRequests, TheChainRunsInsideOneItemNotificationGroup) {
    cWindow_Message* box = cWindow_Message::createInScene();
    ASSERT_NE(box, nullptr);
    cQuestData* q = straight("Gifts");
    cGameChanger::questStart(q, &hero);
    cGameChanger::questSet(q, 1, &hero);
    // One entry for the start action and one for stage 1.
    ASSERT_EQ(actions.mSeen.size(), 2u);
    for (const auto& seen : actions.mSeen)
        EXPECT_TRUE(seen.notificationOpen) << seen.index;
    // Inside the actions the flag was true; here it is false again, so the group is closed before
    // the request returns.
    EXPECT_FALSE(box->mItemReceivedNotification_Active);
}

TEST_F(QuestRequests, WithoutASourceEntityTheChainRunsForTheMainPlayer) {
    cQuestData* q = straight("Nobody");
    cGameChanger::questStart(q, nullptr);
    ASSERT_EQ(actions.count(MARK_START), 1);
    EXPECT_EQ(actions.mSeen[0].player, cPlayer::getMainPlayer());
    // Pins the main player to the seat made in SetUp(), so the check above cannot pass with two
    // null pointers.
    EXPECT_EQ(actions.mSeen[0].player, seat);
}

TEST_F(QuestRequests, TheQuestLogBookFollowsThePathFromTheRecordToTheCurrentNode) {
    cWindow_Literature* w = cWindow_Literature::createInScene();
    ASSERT_NE(w, nullptr);
    cLiteratureData* book = DBLiteratureBH::rQuestLogConstruct;
    ASSERT_NE(book, nullptr);
    cQuestData* q = straight("Path");
    // Not started: the book takes the title, gets no pages and nothing opens.
    cGameChanger::quest_ShowAsQuestLog(seat, q);
    EXPECT_EQ(book->mTitle, "Path");
    EXPECT_EQ(book->getPageCount(), 0);
    EXPECT_TRUE(logged("Cannot open quest log, no text to display!"));
    EXPECT_FALSE(w->mIsActive);

    cGameChanger::questStart(q, &hero);
    cGameChanger::questSet(q, 3, &hero);
    cGameChanger::quest_ShowAsQuestLog(seat, q);
    // The path is the record, 1, 2 and 3, so four pages with indexes 0 to 3, although 1 and 2 were
    // never set themselves.
    ASSERT_EQ(book->getPageCount(), 4);
    EXPECT_EQ(book->getTextArraySafe(0), "about Path");
    EXPECT_EQ(book->getTextArraySafe(3), "stage 3\n\nhelp 3");
    EXPECT_TRUE(logged("q=Path, currently at=#3 stage 3"));
    EXPECT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mLiteratureData, book);
    EXPECT_EQ(w->mPage_Current, 1);
    // The book opens at its end: the text shown is that of page index 3, the current stage.
    EXPECT_EQ(w->mContext_Book->mText_Other->text(), "stage 3\n\nhelp 3");

    // An alternative ending under stage 1: the quest, 1 and the ending.
    cQuestData* alt = nullptr;
    alt = DBQuest::cr(nullptr, alt, "Alt", "about Alt", nullptr, false);
    alt->addChild(nullptr, stage(1))->addChild(nullptr, stage(2));
    alt->findChild(1)->addComplete(stage(3));
    cGameChanger::questSet(alt, 1, &hero);
    cGameChanger::questSet(alt, 3, &hero);
    cGameChanger::quest_ShowAsQuestLog(seat, alt);
    // Stage 2 is a sibling of the ending and not on its path, so it gets no page. The drop from 4
    // pages to 3 also shows that the shared book is refilled rather than appended to.
    ASSERT_EQ(book->getPageCount(), 3);
    EXPECT_EQ(book->getTextArraySafe(2), "stage 3\n\nhelp 3");
}

TEST_F(QuestRequests, TheMapButtonMarksTheRegionAndTheCurrentNodesTarget) {
    cWindow_Fullmap* map = cWindow_Fullmap::createInScene();
    ASSERT_NE(map, nullptr);
    cQuestData* q = straight("Map");
    cGameChanger::quest_ShowAsMapTarget(seat, q);
    EXPECT_EQ(map->mPOI_QuestOrigin, &town);
    // The quest has not started, so the region is marked but there is no target yet.
    EXPECT_EQ(map->mPOI_QuestTarget, nullptr);
    cGameChanger::questStart(q, &hero);
    cGameChanger::questSet(q, 3, &hero);
    cGameChanger::quest_ShowAsMapTarget(seat, q);
    EXPECT_EQ(map->mContext_Requested, cWindow_Fullmap::CONTEXT_QUESTMARKER);
    // Stage 3 was added with the town as its target, so origin and target are the same place here.
    EXPECT_EQ(map->mPOI_QuestTarget, &town);
}

} // namespace
