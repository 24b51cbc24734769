// The quest model: the stage tree, the table's registration and listing, names, resets and the save block.
#include <gtest/gtest.h>

#include "content/DBQuestBH.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "support/LogCapture.h"

namespace {

// The caller owns the new stage until addChild or addComplete takes the unique_ptr; after that the
// tests keep only the raw pointer those calls return.
std::unique_ptr<cQuestData> stage(int id) {
    return std::make_unique<cQuestData>(id, "stage " + std::to_string(id), "help", nullptr);
}

// A quest with the chain 1-2-5, an alternative terminal 4 beside 5, and 6 hanging below terminal 5.
struct Chain {
    // Borrowed pointers into the quest's tree, usable only as long as the quest and its stages
    // exist.
    cQuestData* quest;
    cQuestData *s1, *s2, *s4, *s5, *s6;
    explicit Chain(cQuestData* q) : quest(q) {
        s1 = q->addChild(nullptr, stage(1));
        s2 = s1->addChild(nullptr, stage(2));
        // Terminal 5 is added before 4, so the order of siblings differs from the order of their
        // ids, and a lookup or comparison that relied on position would show up in the tests.
        s5 = s2->addComplete(stage(5));
        s4 = s2->addComplete(stage(4));
        s6 = s5->addChild(nullptr, stage(6));
    }
};

// The null pointer passed to cr makes it create a new quest; given an existing one, it registers
// that object instead, as the test with makeInAdvance shows.
cQuestData* registered(const std::string& title, bool hidden = false) {
    cQuestData* q = nullptr;
    return DBQuest::cr(nullptr, q, title, "", nullptr, hidden);
}

TEST(QuestModel, FindChildSearchesDepthFirstWhereverAStageHangs) {
    cQuestData* q = registered("Q");
    Chain c(q);
    // Id 0 is the quest itself, the root of its own tree.
    EXPECT_EQ(q->findChild(0), q);
    for (auto [id, want] : std::vector<std::pair<int, cQuestData*>>{
             {1, c.s1}, {2, c.s2}, {4, c.s4}, {5, c.s5}, {6, c.s6}, {3, nullptr}, {99, nullptr}})
        EXPECT_EQ(q->findChild(id), want) << id;
    // addChild and addComplete link a stage to its parent, but only addComplete flags it as one
    // that completes the quest.
    EXPECT_EQ(c.s6->mParentQuestData, c.s5);
    EXPECT_TRUE(c.s5->mSetQuestCompleteIfThisIsReached);
    EXPECT_FALSE(c.s1->mSetQuestCompleteIfThisIsReached);
}

TEST(QuestModel, TheChildArrayStartsAtOneAndGrowsByTwo) {
    cQuestData q;
    std::vector<size_t> caps;
    for (int i = 1; i <= 4; i++) {
        q.addChild(nullptr, stage(i));
        caps.push_back(q.mChildQuestData.capacity());
    }
    // The first child reserves one slot, the second raises that to 3, the third fits, and the
    // fourth raises it to 5. Plain doubling would give 1, 2, 4, 4.
    EXPECT_EQ(caps, (std::vector<size_t>{1, 3, 3, 5}));
    EXPECT_EQ(q.mChildQuestTotal, 4);
}

TEST(QuestModel, CurrentNodeTestsCompareStageIdsAcrossBranches) {
    cQuestData* q = registered("Q");
    Chain c(q);
    // With no current node even stage 0 counts as neither current nor reached.
    EXPECT_FALSE(q->isCurrentlyAtChildNode_FromSubIDIn(0));
    EXPECT_FALSE(q->isCurrentlyReachedChildNode_FromSubIDIn(0));
    q->mQuestCurrentlyAtNode = q;
    EXPECT_TRUE(q->isCurrentlyAtChildNode_FromSubIDIn(0));
    EXPECT_TRUE(q->isCurrentlyReachedChildNode_FromSubIDIn(0));
    // Reached means an id no greater than the current one, whatever the branch: at stage 4, id 3
    // counts although no such stage exists, while 5 does not although it hangs beside 4. Id 0 is
    // the exception and counts only while the root itself is current.
    q->mQuestCurrentlyAtNode = c.s4;
    EXPECT_FALSE(q->isCurrentlyAtChildNode_FromSubIDIn(0));
    EXPECT_FALSE(q->isCurrentlyReachedChildNode_FromSubIDIn(0));
    for (int id = 1; id <= 4; id++)
        EXPECT_TRUE(q->isCurrentlyReachedChildNode_FromSubIDIn(id)) << id;
    EXPECT_FALSE(q->isCurrentlyReachedChildNode_FromSubIDIn(5));
    EXPECT_TRUE(q->isCurrentlyAtChildNode_FromSubIDIn(4));
    EXPECT_FALSE(q->isCurrentlyAtChildNode_FromSubIDIn(3));
}

TEST(QuestModel, TheListingPutsActiveQuestsFirstAndNeverHiddenOrUnstartedOnes) {
    // With nothing to list the result is a null pointer, not an empty list, so callers must test
    // it before use.
    EXPECT_EQ(DBQuest::getCurrentQuests_ActiveFirst(), nullptr);
    std::vector<cQuestData*> q;
    for (int i = 0; i < 10; i++)
        q.push_back(registered("q" + std::to_string(i), i == 7));
    EXPECT_EQ(DBQuest::getCurrentQuests_ActiveFirst(), nullptr);
    q[3]->mState = 2;
    q[5]->mState = 1;
    q[9]->mState = 1;
    q[7]->mState = 1;
    auto list = DBQuest::getCurrentQuests_ActiveFirst();
    ASSERT_NE(list, nullptr);
    // The active quests 5 and 9 keep their table order and the complete quest 3 follows, though
    // its row comes first. Quest 7 is active too but hidden, so it is left out.
    EXPECT_EQ(*list, (std::vector<cQuestData*>{q[5], q[9], q[3]}));
}

TEST(QuestModel, RegistrationChecksTheRunningNumberAndTheNamesHaveTheirColours) {
    testsupport::LogCapture log;
    for (int i = 0; i < 5; i++)
        registered("q" + std::to_string(i));
    // Made in advance with running number 4 but registered sixth.
    cQuestData::staticIndexInArrayCounter = 4;
    // The quest made in advance takes its index from the counter, here 4, before it has a row in
    // the table.
    cQuestData* early = DBQuest::makeInAdvance();
    EXPECT_EQ(early->mIndexInArray, 4);
    cQuestData* ref = early;
    EXPECT_EQ(DBQuest::cr(nullptr, ref, "Late", "", nullptr, false), early);
    // Five quests already fill rows 0 to 4, so registration replaces the index 4 with the real row
    // 5 and logs the mismatch. The numbers hold only if the table was empty when the test began.
    EXPECT_EQ(early->mIndexInArray, 5);
    EXPECT_EQ(early->mQuestIndexInDatabase, 5);
    EXPECT_EQ(DBQuest::getSafe(5), early);
    EXPECT_EQ(log.lines.back().second,
              "<color=#ff5555ff>ERROR! INDEX IN ARRAY MISMATCH! Quest = Late, origIndex=4, currentTotal = 5</color>");
    EXPECT_EQ(early->getName(), "<color=#95ecffff>'Late'</color>");
    EXPECT_EQ(early->getNameForDialogueChoice(), "<color=#f7de3cff>(Quest)</color>Late");
    // Six quests fill rows 0 to 5, so 6 is the first index past the end.
    for (int i : {-1, 6, 99, 100, 150})
        EXPECT_EQ(DBQuest::getNameSafe(i), "Null Quest") << i;
}

TEST(QuestModel, TheResetReturnsStatesAndCurrentNodesButKeepsTheTree) {
    DBQuest table;
    cQuestData* q = registered("Q");
    Chain c(q);
    q->mAction_OnChecked = cAction::crModHP(1, true, nullptr);
    q->mState = 2;
    c.s2->mState = 1;
    q->mQuestCurrentlyAtNode = c.s5;
    // The reset is called on this instance yet clears quests registered through the static cr.
    table.resetToEmpty_ForNewGame();
    EXPECT_EQ(q->mState, 0);
    EXPECT_EQ(c.s2->mState, 0);
    EXPECT_EQ(q->mQuestCurrentlyAtNode, nullptr);
    EXPECT_EQ(q->mTitle, "Q");
    EXPECT_NE(q->mAction_OnChecked, nullptr);
    EXPECT_EQ(q->findChild(6), c.s6);
}

TEST(QuestSave, TheBlockRoundTripsAndALoadMarksThePathToTheCurrentStage) {
    cQuestData* a = registered("A");
    cQuestData* b = registered("B");
    Chain c(a);
    a->mState = 1;
    // Stage 1 is deliberately left at state 0 before saving, so its state 1 after the load can
    // only come from the load marking the path.
    c.s2->mState = 1;
    a->mQuestCurrentlyAtNode = c.s2;
    b->mState = 1;
    b->mQuestCurrentlyAtNode = b;
    pf::BinaryWriter w;
    DBQuestBH::toSaveString(w);
    DBQuest table;
    // Clearing everything first ensures that the values checked below come from the bytes.
    table.resetToEmpty_ForNewGame();
    pf::BinaryReader r(w.bytes());
    ASSERT_TRUE(DBQuestBH::parseFromSaveString_(r));
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(a->mState, 1);
    EXPECT_EQ(a->mQuestCurrentlyAtNode, c.s2);
    EXPECT_EQ(c.s2->mState, 1);
    // Stage 1 was passed on the way: it stays reached, so it cannot be set again.
    EXPECT_EQ(c.s1->mState, 1);
    EXPECT_EQ(c.s5->mState, 0);
    EXPECT_EQ(b->mQuestCurrentlyAtNode, b);
}

TEST(QuestSave, ACutBlockOrTooManyQuestsFailWithoutACrash) {
    testsupport::LogCapture log;
    registered("A");
    pf::BinaryWriter w;
    DBQuestBH::toSaveString(w);
    std::vector<uint8_t> bytes = w.bytes();
    // Tries each proper prefix, from no bytes up to one short of the whole; the full block is left
    // out because it would load.
    for (size_t cut = 0; cut < bytes.size(); cut++) {
        pf::BinaryReader r(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        EXPECT_FALSE(DBQuestBH::parseFromSaveString_(r)) << cut;
    }
    pf::BinaryWriter many;
    many.writeInt32(1);
    // Announces five quests while the table holds one.
    many.writeInt32(5);
    pf::BinaryReader r(many.bytes());
    EXPECT_FALSE(DBQuestBH::parseFromSaveString_(r));
    // A cut block leaves the quest as it was: nothing is set before the whole block has been read.
    DBQuest::getSafe(0)->mState = DBQuest::STATE_COMPLETE;
    // The bytes were saved while the quest was unstarted, so a state written too early would
    // replace STATE_COMPLETE and be noticed.
    pf::BinaryReader cut(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    EXPECT_FALSE(DBQuestBH::parseFromSaveString_(cut));
    EXPECT_EQ(DBQuest::getSafe(0)->mState, DBQuest::STATE_COMPLETE);
    // A count within the rows that the bytes left cannot hold fails before anything is read.
    registered("B");
    pf::BinaryWriter shortBlock;
    shortBlock.writeInt32(1);
    // Two quests now match the table, so the limit that refused five does not apply, but only one
    // row follows: a state and a false flag. The log search below confirms which check refused the
    // block.
    shortBlock.writeInt32(2);
    shortBlock.writeInt32(1);
    shortBlock.writeBool(false);
    pf::BinaryReader r3(shortBlock.bytes());
    EXPECT_FALSE(DBQuestBH::parseFromSaveString_(r3));
    bool said = false;
    for (const auto& l : log.lines)
        said |= l.second.find("more quests than the bytes left hold") != std::string::npos;
    EXPECT_TRUE(said);
    DBQuest::getSafe(0)->mState = 0;
    // A stage id that no node carries leaves no current node.
    pf::BinaryWriter odd;
    odd.writeInt32(1);
    odd.writeInt32(1);
    odd.writeInt32(1);
    odd.writeBool(true);
    odd.writeInt32(42);
    odd.writeInt32(1);
    pf::BinaryReader r2(odd.bytes());
    // The unknown id 42 does not make the load fail.
    EXPECT_TRUE(DBQuestBH::parseFromSaveString_(r2));
    EXPECT_EQ(DBQuest::getSafe(0)->mQuestCurrentlyAtNode, nullptr);
}

} // namespace
