/*
 * Checks the order of the core's frame steps, how its timers move under physics steps and frames,
 * and the order in which the game layer registers itself. The frame tests share a fixture that
 * resets the core's static state, then records step names through an observer, so a whole frame
 * can be compared with an expected list. The engine test drives real frames through the app with a
 * core component instead, and cleans up after itself because it has no fixture. The settings test
 * reads static tables and constants once init has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cAppState.h"
#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"

namespace {
// Writes into the same log as the step observer, which places the state's own update among the
// core's steps. The log must be set before the first frame, as updateManual does not check it.
struct RecordingState : cAppState {
    std::vector<std::string>* log = nullptr;
    void updateManual() override { log->push_back("appState_updateManual(state)"); }
};

class CoreFrame : public ::testing::Test {
protected:
    std::vector<std::string> steps;
    void SetUp() override {
        cCore::resetAllForTest();
        // Each name is copied into a string, so the list does not depend on what the view points
        // to. The observer captures the fixture and must not be called once the test is over.
        cCore::mFrameStepObserver = [this](std::string_view s) { steps.emplace_back(s); };
    }
    void TearDown() override {
        cCore::resetAllForTest();
        cPlayer::staticContainer_Clear();
    }
};
} // namespace

TEST_F(CoreFrame, ElevenStepOrderWithSeatsAndAState) {
    cPlayer::staticContainer_Init();
    RecordingState state;
    state.log = &steps;
    cCore::appState_SetCurrent(&state);
    cCore::frameUpdate();
    // The observer hears of the state step before the state itself runs, hence the two
    // neighbouring entries. The whole list is compared, so an extra, missing or moved step fails.
    std::vector<std::string> want = {"universalAnimation_Update",
                                     "updateUniversalTimeLeft",
                                     "cColor::static_UpdateManual",
                                     "cASyncManager::update",
                                     "cPlayer::staticContainer_UpdateInputManagers",
                                     "cJoypadDeviceAssigner::updateManual",
                                     "appState_updateManual",
                                     "appState_updateManual(state)",
                                     "cGameChanger::updateManual"};
    EXPECT_EQ(steps, want);
}

TEST_F(CoreFrame, WithoutSeatsOrStateTheRestStillRuns) {
    cPlayer::staticContainer_Clear();
    cCore::frameUpdate();
    // Three of the nine entries drop out: the seats' input managers and the two for the state. The
    // others keep their order.
    std::vector<std::string> want = {"universalAnimation_Update",           "updateUniversalTimeLeft",
                                     "cColor::static_UpdateManual",         "cASyncManager::update",
                                     "cJoypadDeviceAssigner::updateManual", "cGameChanger::updateManual"};
    EXPECT_EQ(steps, want);
}

TEST_F(CoreFrame, ACloseRequestStopsTheFrameAfterStepOne) {
    // The request is only noted here; the next frameUpdate acts on it and records nothing but the
    // final close.
    cCore::closeApplication_Request();
    cCore::frameUpdate();
    EXPECT_EQ(steps, std::vector<std::string>{"closeApplication_Final"});
}

TEST(CoreEngine, PhysicsStepsAdvanceOnlyThePhysicsTimersAndADuplicateRemovesItself) {
    pf::App::initHeadlessForTest();
    cCore::resetAllForTest();
    cUtil::universalTimers_ResetForTest();
    pf::Object* first = pf::Object::create("core");
    first->addComponent<cCore>();
    // The first core holds mInstance, so adding another marks its own object destroyed at once,
    // before any frame runs.
    pf::Object* second = pf::Object::create("core2");
    second->addComponent<cCore>();
    ASSERT_NE(cCore::mInstance, nullptr);
    EXPECT_EQ(cCore::mInstance->object(), first);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_TRUE(first->keepAcrossScenes());
    pf::App::runFrame(0.0f); // components start updating from the frame after creation
    // Reset again after the starting frame, so that only the 0.05 s frame below counts.
    cUtil::universalTimers_ResetForTest();
    // 0.05 s holds two whole steps of 0.02 s, with 0.01 s left over. The 100 ms physics timer then
    // stands at 0.1 - 0.02 - 0.02 = 0.06, and the frame timer at 0.1 - 0.05 = 0.05. Were the frame
    // timer moved by the steps too, it would read 0.01.
    int fixed = pf::App::runFrame(0.05f);
    ASSERT_EQ(fixed, 2);
    // Two 0.02 s steps: the first fires the 100 ms timer, the second leaves 0.06 s.
    EXPECT_NEAR(cUtil::mUniversalTimeLeft_FIXED_UPDATE[cUtil::mUniversalTimeLeft_100ms], 0.06f, 1e-5f);
    EXPECT_TRUE(cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_100ms());
    // The frame set moved by the frame, once.
    EXPECT_NEAR(cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms], 0.05f, 1e-5f);
    pf::App::shutdownForTest();
    cCore::resetAllForTest();
}

TEST(GameSettings, InitRegistersTheGameLayerInOrderAndResolvesLayers) {
    cGameSettings::init();
    const auto& r = cGameSettings::mRegisteredGameLayer;
    ASSERT_GE(r.size(), 3u);
    // The rule hub first, the action dispatcher before any table, the tables in their fixed order.
    EXPECT_EQ(r[0], "cGameChangerBH");
    // A name that is not registered gets r.size(), which is never below the position of the name
    // after it.
    auto pos = [&](const char* n) { return std::find(r.begin(), r.end(), n) - r.begin(); };
    std::vector<const char*> order = {
        "cGameChangerBH", "cActionManagerBH", "DBSwitchBH",   "DBEntityBH",      "DBShopBH",      "DBTreasureBH",
        "DBMapBH",        "DBProjectileBH",   "DBDialogueBH", "DBAchievementBH", "DBLockBH",      "DBFactionBH",
        "DBQuestBH",      "DBLiteratureBH",   "DBStatusBH",   "DBElementBH",     "DBEquipSlotBH", "DBAbilityBH",
        "DBCutsceneBH",   "DBTutorialBH",     "DBCardBH",     "DBFishingAreaBH"};
    // Only neighbours are compared, which is enough to fix the whole order; other registered names
    // may stand between them.
    for (size_t i = 1; i < order.size(); i++)
        EXPECT_LT(pos(order[i - 1]), pos(order[i])) << order[i];
    EXPECT_NE(cActionManager::mInstance, nullptr);
    EXPECT_NE(DBSwitch::mInstance, nullptr);
    // Registered tables exist with no rows before loading stage 0.
    EXPECT_EQ(DBSwitch::mTotal, 0);
    EXPECT_EQ(cGameSettings::SORTINGORDER_ID_PLAYER, cGameSettings::SORTINGORDER_ID_ENTITY);
    EXPECT_EQ(cGameSettings::SORTINGORDER_ID_MAPITEM_NORMALITEM, cGameSettings::SORTINGORDER_ID_ENTITY);
    EXPECT_NE(cGameSettings::SORTINGORDER_ID_TERRAIN, cGameSettings::SORTINGORDER_ID_ENTITY);
    // The layer constants are bit numbers and the masks are sets of bits, so a layer is shifted
    // into place before it is tested. Walls belong to the ground collision mask and the ground
    // layer does not.
    int wall = 1 << cGameSettings::LAYER_TERRAIN_WALL;
    EXPECT_TRUE(cGameSettings::LAYERMASK_ENTITYCOLLISION_GROUND & wall);
    EXPECT_FALSE(cGameSettings::LAYERMASK_ENTITYCOLLISION_GROUND & (1 << cGameSettings::LAYER_TERRAIN_GROUND));
    EXPECT_FLOAT_EQ(cGameSettings::PHYSICS_FIXEDDELTATIME, 0.02f);
}
