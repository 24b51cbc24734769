// The real game, headless and in process: the feast maker's errand, taken in her dialogue, and a second errand
// that names its target place; for each the quest log's map button opens the full map in its quest-marker
// context with the quest's town and target marked. The second map is kept as a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_QuestLog.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/PlazaScript.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInWaypoints.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cGUIButton_Widgets.h"

namespace {

// What the full map showed after a map button's press.
struct MapSeen {
    bool buttonShown = false;
    bool open = false;
    int context = -1;
    cPOIData* origin = nullptr;
    cPOIData* target = nullptr;
    bool originMarked = false;
    bool targetMarked = false;
};

bool shown(const cGUIButton* b) {
    return b && b->mGameObject && b->mGameObject->activeInHierarchy();
}

// Presses the map button of the log's entry for the quest.
bool pressMapButton(cWindow_QuestLog* log, const cQuestData* q, MapSeen& seen) {
    for (cWindow_QuestLog_Sub& s : log->mQuestLogSubs)
        if (s.mLinkedQuest == q) {
            seen.buttonShown = shown(s.mButton_Map);
            log->button_HandleClick(s.mButton_Map, nullptr);
            return true;
        }
    return false;
}

void look(MapSeen& seen) {
    const cWindow_Fullmap* map = cWindow_Fullmap::mSpecificClassInstance;
    if (!map) return;
    seen.open = map->mIsActive;
    seen.context = map->mContext_Requested;
    seen.origin = map->mPOI_QuestOrigin;
    seen.target = map->mPOI_QuestTarget;
    seen.originMarked = shown(map->mCursor_QuestOrigin);
    seen.targetMarked = shown(map->mCursor_QuestTarget);
}

TEST(QuestMapRun, EachQuestLogMapButtonOpensTheFullMapWithTheQuestMarked) {
    TempFolder data;
    // A short step west to the feast maker at her work, at the end of her route east of her home.
    const std::string script = testsupport::newGame_ThenInGame("200 key down Left\n260 key up Left\n");
    constexpr int S = testsupport::NEW_GAME_SHIFT;
    constexpr int REQUEST_FRAME = 760 + S;
    constexpr int OPEN_LOG_1 = 1400 + S, PRESS_1 = 1460 + S, LOOK_1 = 1500 + S, CLOSE_1 = 1520 + S;
    constexpr int START_2 = 1540 + S, OPEN_LOG_2 = 1560 + S, PRESS_2 = 1620 + S, LOOK_2 = 1660 + S;
    constexpr int SHOT = 1700 + S;
    const std::string shot = testsupport::runShotPath("quest_map.png");
    int64_t lastClick = 0;
    int64_t startedAt = -1;
    MapSeen feast, hunt;
    bool pressed1 = false, pressed2 = false;
    cQuestData* errand = nullptr;
    cQuestData* second = nullptr;
    testsupport::runGame({data.path, script, SHOT + 2, shot, SHOT, respack::LORWYCK_FEASTMAKER_APPROACH_X,
                          respack::LORWYCK_FEASTMAKER_APPROACH_Y},
                         [&](int64_t frame) {
                             testsupport::plaza_Bind();
                             cPlayer* p = cPlayer::mMainPlayer;
                             errand = DBQuestBH::rLorwyck_FeastMaker;
                             second = DBQuestBH::rAshwick_Blonir_SnakeSkin;
                             if (frame == REQUEST_FRAME && p)
                                 cGameChanger::dialogue_ReqestFromInteraction(p, DBCharacterBH::rLorwyck_FeastMaker,
                                                                              nullptr);
                             // Past each line once it has typed out; at the question, the errand.
                             testsupport::dialogue_StepTowardAnswer(frame, lastClick, "errand");
                             if (startedAt < 0 && errand && errand->hasStarted()) startedAt = frame;
                             if (!p || !p->mPlayerWindow) return;
                             auto* log = dynamic_cast<cWindow_QuestLog*>(p->mPlayerWindow->mWindow_QuestLog);
                             if (!log) return;
                             if ((frame == OPEN_LOG_1 || frame == OPEN_LOG_2) && !log->mIsActive)
                                 p->mPlayerWindow->requestWindow_QuestLog();
                             if (frame == PRESS_1 && log->mIsActive) pressed1 = pressMapButton(log, errand, feast);
                             if (frame == LOOK_1) look(feast);
                             // Both windows closed again, so the log lists the next quest when it reopens.
                             if (frame == CLOSE_1 && cWindow_Fullmap::mSpecificClassInstance)
                                 cWindow_Fullmap::mSpecificClassInstance->setActive(false, true);
                             if (frame == CLOSE_1 && log->mIsActive) log->setActive(false, true);
                             if (frame == START_2) cGameChanger::questStart(second, p->mCurrentlyControllingEntity);
                             if (frame == PRESS_2 && log->mIsActive) pressed2 = pressMapButton(log, second, hunt);
                             if (frame == LOOK_2) look(hunt);
                         });
    ASSERT_GT(startedAt, REQUEST_FRAME);
    ASSERT_LT(startedAt, OPEN_LOG_1);
    ASSERT_NE(errand, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(pressed1) << "the errand is listed";
    EXPECT_TRUE(feast.buttonShown);
    EXPECT_TRUE(feast.open);
    EXPECT_EQ(feast.context, cWindow_Fullmap::CONTEXT_QUESTMARKER);
    EXPECT_EQ(feast.origin, errand->mBelongsToRegion);
    EXPECT_NE(feast.origin, nullptr);
    EXPECT_TRUE(feast.originMarked);
    // The errand's stage names no place: nothing but its town is marked.
    EXPECT_EQ(feast.target, nullptr);
    EXPECT_FALSE(feast.targetMarked);

    EXPECT_TRUE(pressed2);
    EXPECT_TRUE(hunt.buttonShown);
    EXPECT_TRUE(hunt.open);
    EXPECT_EQ(hunt.context, cWindow_Fullmap::CONTEXT_QUESTMARKER);
    EXPECT_EQ(hunt.target, DBPOIBH::rSettlement_Ashwick);
    EXPECT_TRUE(hunt.targetMarked);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
