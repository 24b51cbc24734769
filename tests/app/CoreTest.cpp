/*
 * Checks the order of work in a frame, the stepping of physics timers and the set-up of the game
 * layer. Frame tests collect the step names that the core reports while it runs, then compare the
 * whole list, so a step that is added, lost or moved fails. Optional steps appear only when their
 * object is present: player seats, a platform object or an application state. The remaining tests
 * run the core as a component under the headless platform and initialise the settings twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/api/cAppState.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"

#include "combat/cFormulaManager.h"
#include "combat/cSpecialPowerManager.h"
#include "core/cGameSpecificFunctions.h"
#include "core/cStepTrace.h"
#include "entities/DBCharacter.h"
#include "entities/DBMount.h"
#include "entities/DBSkill.h"
#include "entities/DBWaypoint.h"
#include "entities/cAIManager.h"
#include "saves/cNewGameManager.h"
#include "saves/cPlatform.h"
#include "world/DBBackground.h"

namespace {
// Writes its own entry into the list that the step listener fills, so the call's place among the
// core's steps can be seen. The list isn't owned, and it must be set before a frame runs because
// the update uses it without a check.
struct RecordingState : cAppState {
    std::vector<std::string>* log = nullptr;
    void updateManual() override { log->push_back("appState_updateManual(state)"); }
};

class CoreFrame : public ::testing::Test {
protected:
    std::vector<std::string> steps;
    // The core is reset before the listener is set, so the steps begin empty. Names are copied
    // into strings, as a string_view doesn't own its text.
    void SetUp() override {
        cCore::resetAllForTest();
        cStepTrace::setListener([this](std::string_view s) { steps.emplace_back(s); });
    }
    // Seats are static, so those made by one test would add the input step to frames of the next.
    void TearDown() override { cPlayer::staticContainer_Clear(); }
};
} // namespace

TEST_F(CoreFrame, ElevenStepOrderWithSeatsAndAState) {
    // Creating the seats is what brings the input manager step into the frame; the test without
    // seats has the same list less that step.
    cPlayer::staticContainer_Init();
    RecordingState state;
    state.log = &steps;
    cCore::appState_SetCurrent(&state);
    cCore::frameUpdate();
    // Eight entries come from the core and one from the state. The core reports the state step
    // before it calls the state, so the two stand next to each other in that order.
    std::vector<std::string> want = {"frame:universalAnimation_Update",
                                     "frame:updateUniversalTimeLeft",
                                     "frame:cColor::static_UpdateManual",
                                     "frame:cASyncManager::update",
                                     "frame:cPlayer::staticContainer_UpdateInputManagers",
                                     "frame:cJoypadDeviceAssigner::updateManual",
                                     "frame:appState_updateManual",
                                     "appState_updateManual(state)",
                                     "frame:cGameChanger::updateManual"};
    EXPECT_EQ(steps, want);
}

TEST_F(CoreFrame, ThePlatformObjectRunsBetweenTheJoypadsAndTheState) {
    // Constructing the object is enough to add its step to the frame; nothing else has to be
    // called.
    cPlatform platform;
    RecordingState state;
    state.log = &steps;
    cCore::appState_SetCurrent(&state);
    cCore::frameUpdate();
    // Gives the position of a step, or the length of the list when the step is missing.
    auto at = [&](const char* n) { return std::find(steps.begin(), steps.end(), n) - steps.begin(); };
    // Rules out the missing case first, because then the position would be the list's length and
    // the comparisons below would mislead.
    ASSERT_LT(at("frame:cPlatform::updateManual"), static_cast<long>(steps.size()));
    // Exact neighbours are required, not just the right order, so a step put between them later
    // has to be added here on purpose.
    EXPECT_EQ(at("frame:cPlatform::updateManual"), at("frame:cJoypadDeviceAssigner::updateManual") + 1);
    EXPECT_EQ(at("frame:appState_updateManual"), at("frame:cPlatform::updateManual") + 1);
}

// Missing seats and a missing state each drop their own step and leave the others in the same
// order. The steps after a gap still have to run.
TEST_F(CoreFrame, WithoutSeatsOrStateTheRestStillRuns) {
    cPlayer::staticContainer_Clear();
    cCore::frameUpdate();
    std::vector<std::string> want = {"frame:universalAnimation_Update",           "frame:updateUniversalTimeLeft",
                                     "frame:cColor::static_UpdateManual",         "frame:cASyncManager::update",
                                     "frame:cJoypadDeviceAssigner::updateManual", "frame:cGameChanger::updateManual"};
    EXPECT_EQ(steps, want);
}

// A request takes effect on the next frame, not inside the call. That frame reports the closing
// step alone, so no timer, input or state work happens after it.
TEST_F(CoreFrame, ACloseRequestStopsTheFrameAfterStepOne) {
    cCore::closeApplication_Request();
    cCore::frameUpdate();
    EXPECT_EQ(steps, std::vector<std::string>{"frame:closeApplication_Final"});
}

TEST(CoreEngine, PhysicsStepsAdvanceOnlyThePhysicsTimersAndADuplicateRemovesItself) {
    pf::App::initHeadlessForTest();
    pf::Object* first = pf::Object::create("core");
    first->addComponent<cCore>();
    pf::Object* second = pf::Object::create("core2");
    second->addComponent<cCore>();
    ASSERT_NE(cCore::mInstance, nullptr);
    // The first component keeps the instance and the later one destroys its whole object. Were it
    // the other way round, pointers to the first core would go stale when a scene brought its own.
    EXPECT_EQ(cCore::mInstance->object(), first);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_TRUE(first->keepAcrossScenes());
    // A frame of zero length lets the component start without moving time. The timers are then
    // reset, so the next frame is the only one that counts.
    pf::App::runFrame(0.0f); // components start updating from the frame after creation
    cUtil::resetAllForTest();
    // Returns how many physics steps fitted into the frame: 0.05 holds two of 0.02 and leaves 0.01
    // over.
    int fixed = pf::App::runFrame(0.05f);
    ASSERT_EQ(fixed, 2);
    // Two 0.02 s steps: the first fires the 100 ms timer, the second leaves 0.06 s.
    EXPECT_NEAR(cUtil::mUniversalTimeLeft_FIXED_UPDATE[cUtil::mUniversalTimeLeft_100ms], 0.06f, 1e-5f);
    // The toggle flips each time the timer fires. It has fired once since the reset, so it is on;
    // a second firing would have turned it off again.
    EXPECT_TRUE(cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_100ms());
    // The frame set moved by the frame, once.
    EXPECT_NEAR(cUtil::mUniversalTimeLeft[cUtil::mUniversalTimeLeft_100ms], 0.05f, 1e-5f);
    pf::App::shutdownForTest();
}

TEST(GameSettings, InitRegistersTheGameLayerInOrderAndResolvesLayers) {
    cGameSettings::init();
    // Later constructors may look up earlier instances, so the order is the contract.
    const std::vector<std::string> order = {"cGameChangerBH",
                                            "cGameSpecificFunctionsBH",
                                            "cActionManagerBH",
                                            "cAIManagerBH",
                                            "cNewGameManagerBH",
                                            "cFormulaManagerBH",
                                            "DBSkillBH",
                                            "DBEntityBH",
                                            "DBShopBH",
                                            "DBSwitchBH",
                                            "DBTreasureBH",
                                            "DBMapBH",
                                            "DBProjectileBH",
                                            "DBDialogueBH",
                                            "DBBackgroundBH",
                                            "DBAchievementBH",
                                            "cSpecialPowerManagerBH",
                                            "DBMountBH",
                                            "DBLockBH",
                                            "DBCharacterBH",
                                            "DBFactionBH",
                                            "DBQuestBH",
                                            "DBWaypointBH",
                                            "DBLiteratureBH",
                                            "DBStatusBH",
                                            "DBElementBH",
                                            "DBEquipSlotBH",
                                            "DBAbilityBH",
                                            "DBCutsceneBH",
                                            "DBTutorialBH",
                                            "DBCardBH",
                                            "DBFishingAreaBH"};
    // Compares names and order together, so a new table has to be entered here at its real place.
    EXPECT_EQ(cGameSettings::mRegisteredGameLayer, order);
    // Each one is its engine-layer base's single instance.
    EXPECT_NE(cGameSpecificFunctions::mInstance, nullptr);
    // Each check reads the pointer in the base class, since engine code reaches the game's version
    // through that and not through the derived type.
    EXPECT_NE(cAIManager::mInstance, nullptr);
    EXPECT_NE(cNewGameManager::mInstance, nullptr);
    EXPECT_NE(cFormulaManager::mInstance, nullptr);
    EXPECT_NE(cSpecialPowerManager::mInstance, nullptr);
    EXPECT_NE(DBSkill::mInstance, nullptr);
    EXPECT_NE(DBBackground::mInstance, nullptr);
    EXPECT_NE(DBMount::mInstance, nullptr);
    EXPECT_NE(DBCharacter::mInstance, nullptr);
    EXPECT_NE(DBWaypoint::mInstance, nullptr);
    // A second run replaces the objects without leaving an instance behind.
    cGameSettings::init();
    // The list must be started afresh on each run, or it would hold 64 names after the second.
    EXPECT_EQ(cGameSettings::mRegisteredGameLayer.size(), order.size());
    // Destroying an old object must not leave the base pointer empty once its replacement exists.
    EXPECT_NE(DBWaypoint::mInstance, nullptr);
    EXPECT_NE(cActionManager::mInstance, nullptr);
    EXPECT_NE(DBSwitch::mInstance, nullptr);
    // Registered tables exist with no rows before loading stage 0.
    EXPECT_EQ(DBSwitch::mTotal, 0);
    // Players, entities and ordinary map items share one sorting id, so they are ordered among
    // each other within it. Terrain has its own.
    EXPECT_EQ(cGameSettings::SORTINGORDER_ID_PLAYER, cGameSettings::SORTINGORDER_ID_ENTITY);
    EXPECT_EQ(cGameSettings::SORTINGORDER_ID_MAPITEM_NORMALITEM, cGameSettings::SORTINGORDER_ID_ENTITY);
    EXPECT_NE(cGameSettings::SORTINGORDER_ID_TERRAIN, cGameSettings::SORTINGORDER_ID_ENTITY);
    // Layer constants are bit numbers while the masks hold bits, so a layer has to be shifted
    // before it is tested against a mask.
    int wall = 1 << cGameSettings::LAYER_TERRAIN_WALL;
    // Walls block entities on the ground and the ground layer itself does not, or walking on it
    // would count as a collision.
    EXPECT_TRUE(cGameSettings::LAYERMASK_ENTITYCOLLISION_GROUND & wall);
    EXPECT_FALSE(cGameSettings::LAYERMASK_ENTITYCOLLISION_GROUND & (1 << cGameSettings::LAYER_TERRAIN_GROUND));
    // The step count in the physics test above depends on this value: at 0.02 a frame of 0.05
    // gives two steps, at 0.01 it would give five.
    EXPECT_FLOAT_EQ(cGameSettings::PHYSICS_FIXEDDELTATIME, 0.02f);
}
