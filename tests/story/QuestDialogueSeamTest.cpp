// A quest completed by a dialogue's queued action: the dialogue runner on one side, the quest request and the
// town's completion tracker on the other.
#include "DialogueFixture.h"

#include "rules/cAction.h"
#include "story/DBQuest.h"
#include "story/cPOIData.h"
#include "story/cProsperityData.h"
#include "story/cQuestData.h"

namespace {
using DM = cDialogueManager;

class QuestDialogueSeam : public DialogueFixture {};

TEST_F(QuestDialogueSeam, AQuestCompletedAtTheEndOfADialogueMovesItsTownsCompletion) {
    cPOIData town;
    town.mProsperityData = std::make_unique<cProsperityData>();
    cQuestData* q = nullptr;
    q = DBQuest::cr(nullptr, q, "Errand", "", &town, false);
    q->addComplete(std::make_unique<cQuestData>(1, "done", "", nullptr));
    DBQuest::completeLoadDatabase();
    ASSERT_EQ(town.mProsperityData->mQuestData.size(), 1u);
    // Before: the town's value with the quest open.
    town.mProsperityData->recalcProsperity();
    const float before = town.mProsperityData->getProsperityValue();

    TestScript s;
    s.mBuild = [q](TestScript& d) { d.add("Thank you!")->action_Set(cAction::crQuest_Set(q, 1, nullptr)); };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    // The stage waits for the dialogue to end.
    EXPECT_FALSE(q->isComplete_CallOnMainNodeOnly());
    box->input_ProcessClick();
    EXPECT_TRUE(q->isComplete_CallOnMainNodeOnly());
    // The completion was recalculated by the request itself: asking again finds nothing left to move.
    const float after = town.mProsperityData->getProsperityValue();
    town.mProsperityData->recalcProsperity();
    EXPECT_EQ(town.mProsperityData->getProsperityValue(), after);
    EXPECT_GE(after, before);
}

} // namespace
