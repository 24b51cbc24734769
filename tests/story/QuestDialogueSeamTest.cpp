// A quest completed by a dialogue's queued action: the dialogue runner on one side, the quest request and the
// town's completion tracker on the other.
#include "DialogueFixture.h"

#include "rules/cAction.h"
#include "story/DBPOI.h"
#include "text/cLanguage.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMap.h"
#include "world/cMapData.h"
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

TEST_F(QuestDialogueSeam, TheMinimapShowsTheTownsNewPercentageAfterTheDialogueEnds) {
    cPOIData town;
    town.setLanguage(cLanguage::lang("Hollow", "", ""));
    town.mProsperityData = std::make_unique<cProsperityData>();
    cQuestData* errand = nullptr;
    cQuestData* chore = nullptr;
    errand = DBQuest::cr(nullptr, errand, "Errand", "", &town, false);
    errand->addComplete(std::make_unique<cQuestData>(1, "done", "", nullptr));
    chore = DBQuest::cr(nullptr, chore, "Chore", "", &town, false);
    chore->addComplete(std::make_unique<cQuestData>(1, "done", "", nullptr));
    DBQuest::completeLoadDatabase();
    town.mProsperityData->mLinkedPOIData = &town;
    town.mProsperityData->recalcProsperity();
    town.mProsperityData->mValue.setCurrentAndTarget_AsSame(town.mProsperityData->getProsperityValue());

    cWindow_Minimap* minimap = cWindow_Minimap::createInScene();
    ASSERT_NE(minimap, nullptr);
    cMapData overworld;
    overworld.mBaseType = DBMap::BASETYPE_OVERWORLD;
    minimap->setFromMapIndex(&overworld);
    DBPOI::mCurrentlyInsideRegion = &town;
    minimap->sync(false, false);
    ASSERT_NE(minimap->mRegion_TMP, nullptr);
    const auto shows = [&](const std::string& percent) {
        return minimap->mRegion_TMP->text().find(cLanguage::GUI_MINIMAP_PROSPERITY + ": " + percent) !=
               std::string::npos;
    };
    EXPECT_TRUE(shows("0%")) << minimap->mRegion_TMP->text();

    TestScript s;
    s.mBuild = [errand](TestScript& d) { d.add("Thank you!")->action_Set(cAction::crQuest_Set(errand, 1, nullptr)); };
    DM::dia_Request(&s, seat, &talker);
    frame(2);
    untilTyped();
    box->input_ProcessClick();
    ASSERT_TRUE(errand->isComplete_CallOnMainNodeOnly());
    // The place tracker moves the shown value a little each frame; the minimap follows it to the new value.
    for (int i = 0; i < 600 && !shows("50%"); i++) town.mProsperityData->updateManual(1.0f / 60.0f);
    EXPECT_TRUE(shows("50%")) << minimap->mRegion_TMP->text();
    DBPOI::mCurrentlyInsideRegion = nullptr;
    cWindow_Minimap::resetAllForTest();
}

} // namespace
