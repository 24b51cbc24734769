/*
 * Drives cActionManager::processAction and the switch rules of cGameChanger, and checks order,
 * return values and changed state. An action runs its child first and then its own step from the
 * index table; an unknown index goes to the installed game layer, whose answer becomes the result.
 * The recorder notes what arrives there, so indexes from 7001 up make the order of a chain
 * visible. Bodies with round health, mana and stamina make the effect of strength and shares easy
 * to compute. Switches, fades, timers and seats are static, so the tests set up or reset what they
 * rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "combat/DBElement.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "content/DBEntityBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "world/cFadeManager.h"

namespace {

// Records the indexes that reach the game layer, in the order they arrive, with their target and seat.
class RecordingActionManager : public cActionManager {
public:
    std::vector<int> mSeen;
    cEntity* mLastTarget = nullptr;
    cPlayer* mLastSeat = nullptr;
    bool mAnswer = true;
    RecordingActionManager() { mInstance = this; }
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer* p) override {
        mSeen.push_back(a->mActionIndex);
        mLastTarget = e;
        mLastSeat = p;
        return mAnswer;
    }
};

std::shared_ptr<cAction> act(int index, std::shared_ptr<cAction> child = nullptr, float probability = 1.0f) {
    return std::make_shared<cAction>(index, 0, 0.0f, std::move(child), 0, probability, nullptr);
}

// Passes null for source and seat, so processAction has to resolve them from the action and the
// target.
bool run(const std::shared_ptr<cAction>& a, cEntity* target = nullptr, float strength = 1.0f) {
    return cActionManager::processAction(a.get(), target, nullptr, nullptr, strength, nullptr, nullptr, nullptr);
}

// A live player entity with health, mana and stamina to spare.
struct Body {
    cEntity e;
    // With player false the body gets no mana or stamina values, so the tests read only health
    // from it. The defaults are half full, 50 of 100, which gives room to go up and down.
    explicit Body(bool player = true, float hp = 50, float thp = 100) {
        if (player) {
            e.setAsPlayer();
            // The cases read as shares of 100, whatever the formulas give a new character.
            e.mPlayerData->mStatTMP = e.mPlayerData->mStatTSP = 100;
            e.mPlayerData->mStatMP = 50;
            e.mPlayerData->mStatSP = 50;
        }
        e.mIsActive = true;
        e.mStatHP_ = hp;
        e.mStatTHP = thp;
    }
};

} // namespace

// Index 0 is the empty action: it returns false without the game layer being asked, unlike an
// unknown index.
TEST(ActionManager, NullAndIndexZeroDoNothing) {
    RecordingActionManager rec;
    EXPECT_FALSE(cActionManager::processAction(nullptr, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr));
    EXPECT_FALSE(run(act(0)));
    EXPECT_TRUE(rec.mSeen.empty());
}

// The deepest child goes first: 7001 holds 7002, which holds 7003, so the arrival order is 7003,
// 7002, 7001.
TEST(ActionManager, ChildChainRunsBeforeTheActionAndUnknownIndexesReachTheGameLayer) {
    RecordingActionManager rec;
    auto chain = act(7001, act(7002, act(7003)));
    EXPECT_TRUE(run(chain));
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7003, 7002, 7001}));

    rec.mAnswer = false;
    EXPECT_FALSE(run(act(7004)));
}

TEST(ActionManager, WithoutAGameLayerUnknownIndexesReportFailure) {
    cActionManager::mInstance = nullptr;
    EXPECT_FALSE(run(act(7001)));
}

// The child has probability 1, so its absence shows that the parent's roll decides over the child
// chain as well. Twenty tries guard against a roll that passes now and then.
TEST(ActionManager, ProbabilityZeroNeverRunsNorItsChild) {
    RecordingActionManager rec;
    for (int i = 0; i < 20; i++)
        EXPECT_FALSE(run(act(7001, act(7002), 0.0f)));
    EXPECT_TRUE(rec.mSeen.empty());
}

// The rows made in SetUp are what the tests address by id: 1 and 2 are used as switches, and 3 is
// expected to be the first id past the end.
class SwitchToggle : public ::testing::Test {
protected:
    RecordingActionManager rec;
    void SetUp() override {
        for (int i = 0; i < 3; i++)
            DBSwitch::cr();
    }
};

TEST_F(SwitchToggle, SwitchZeroAndUnknownSwitchesAreRefused) {
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(0, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(3, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(-1, nullptr, false));
    EXPECT_FALSE(DBSwitch::getSafe(0)->mIsActive);
}

TEST_F(SwitchToggle, FlipsAndRunsTheActionOfTheNewState) {
    cSwitchData* s = DBSwitch::getSafe(1);
    s->mAction_OnActivate = act(7101);
    s->mAction_OnDeactivate = act(7102);
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_TRUE(s->mIsActive);
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_FALSE(s->mIsActive);
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7101, 7102}));
}

TEST_F(SwitchToggle, PermanentSwitchStaysOnAndSteppingOnlyFlipsWhenAllowed) {
    cSwitchData* perm = DBSwitch::getSafe(1);
    perm->mIsPermanent = true;
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_TRUE(perm->mIsActive);

    cSwitchData* plate = DBSwitch::getSafe(2);
    plate->mEvent_AutoSetAsDoneOnSteppedOn = false;
    // The third argument marks the toggle as coming from being stepped on. With
    // mEvent_AutoSetAsDoneOnSteppedOn off, the call still reports true though the state stays off,
    // so true doesn't prove a flip.
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(2, nullptr, true));
    EXPECT_FALSE(plate->mIsActive);
    plate->mEvent_AutoSetAsDoneOnSteppedOn = true;
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(2, nullptr, true));
    EXPECT_TRUE(plate->mIsActive);
}

// Starting from 0 and demanding strictly greater values rules out duplicates, disorder and a row
// for index 0. A row needs mRun or mThenGameHook, otherwise it would take up an index and do
// nothing with it.
TEST(ActionManager, TheIndexTableIsSortedAndEveryRowHasAStepOrHandsOn) {
    int previous = 0;
    for (const cActionManager::cStep& s : cActionManager::getStepTable()) {
        EXPECT_GT(s.mIndex, previous);
        EXPECT_TRUE(s.mRun || s.mThenGameHook) << s.mIndex;
        EXPECT_EQ(cActionManager::getStep(s.mIndex), &s);
        previous = s.mIndex;
    }
    // Other tests use 7001 as an unknown index, which holds only while the table has no such row.
    EXPECT_EQ(cActionManager::getStep(7001), nullptr);
}

// The seat is found through the entity it controls; the source comes from the action's own
// mSourceEntity and is passed down to the child.
TEST(ActionManager, ResolvesTheSourceFromTheActionAndTheSeatFromTheTarget) {
    RecordingActionManager rec;
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    Body hero;
    seat->setCurrentlyControllingEntity(&hero.e, false);
    EXPECT_TRUE(run(act(7001), &hero.e));
    EXPECT_EQ(rec.mLastTarget, &hero.e);
    EXPECT_EQ(rec.mLastSeat, seat);

    // The child sees the same resolved source: an element hit on a player records its attacker.
    Body attacker;
    DBElementBH elements;
    elements.loadDatabase();
    auto hit = cAction::cr_Elemental_Hit(DBElementBH::rFire, 10, false, nullptr);
    // hit has no source of its own and only the parent names the attacker, so a recorded hit
    // proves the hand-down. The hit of 10 takes the victim from 50 to 40, and the record is kept
    // on the attacker, pointing at the victim.
    auto parent = std::make_shared<cAction>(7002, 0, 0.0f, hit, 0, 1.0f, &attacker.e);
    Body victim(false);
    EXPECT_TRUE(run(parent, &victim.e));
    EXPECT_FLOAT_EQ(victim.e.mStatHP_, 40);
    EXPECT_EQ(attacker.e.mPlayerData->mAI_LastHitEntity, &victim.e);
    // The seat was given hero, a local, so the seats are cleared before hero goes out of scope.
    cPlayer::staticContainer_Clear();
}

// This index has a row in the table, but the row hands on to the game layer, so false here is the
// recorder's answer and not the sign of an unknown index.
TEST(ActionManager, CrystalBeanLabelReachesTheGameLayerAfterItsChild) {
    RecordingActionManager rec;
    rec.mAnswer = false;
    EXPECT_FALSE(run(cAction::crCrystalBean_Fulfil(act(7003))));
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7003, cActionManager::GAME_CRYSTALBEAN_LABELONLY}));
}

TEST(ActionManager, AHealAtFullHealthIsNotSpentAndReturnsTheChildsResult) {
    RecordingActionManager rec;
    Body full(true, 100, 100);
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and couldn't share one braced list.
    for (auto make : {+[](cAction::Ptr c) { return cAction::crModHP(10, false, c); },
                      +[](cAction::Ptr c) { return cAction::crModHP_Percent(0.1f, false, c); },
                      +[](cAction::Ptr c) { return cAction::crModHP_AmountAndPercent(10, 0.1f, false, c); }}) {
        // A heal that is turned down has no result of its own: without a child it is false, with
        // one it is whatever the child gave, here the recorder's true and then its false.
        EXPECT_FALSE(run(make(nullptr), &full.e));
        rec.mAnswer = true;
        EXPECT_TRUE(run(make(act(7004)), &full.e));
        rec.mAnswer = false;
        EXPECT_FALSE(run(make(act(7004)), &full.e));
    }
    EXPECT_FLOAT_EQ(full.e.mStatHP_, 100);
    // A strength of 0 or below turns the heal around and skips the test.
    EXPECT_TRUE(run(cAction::crModHP(10, false, nullptr), &full.e, -1.0f));
    EXPECT_FLOAT_EQ(full.e.mStatHP_, 90);
}

// Each wired index reaches its step with the action's fields as that step's arguments.
TEST(ActionManager, EveryWiredIndexReachesItsStep) {
    DBElementBH elements;
    elements.loadDatabase();
    struct Case {
        const char* name;
        cAction::Ptr action;
        float strength;
        float hp, mp, sp; // after the step, from 50 / 100 each
    };
    // Strength 2 doubles each change. A share is taken of the total of 100, so -0.1 gives -10,
    // doubled -20, and 50 becomes 30. In the combined case -5.5 and a tenth make -15.5, doubled
    // -31, leaving 19; the amount travels in hundredths, as -550.
    const std::vector<Case> cases = {
        {"564 HP", cAction::crModHP(-10, false, nullptr), 2, 30, 50, 50},
        {"565 HP share", cAction::crModHP_Percent(-0.1f, false, nullptr), 2, 30, 50, 50},
        {"566 HP share and hundredths", cAction::crModHP_AmountAndPercent(-5.5f, -0.1f, false, nullptr), 2, 19, 50, 50},
        {"567 MP", cAction::crModMP(10, nullptr), 2, 50, 70, 50},
        {"568 MP share", cAction::crModMP_Percent(0.1f, nullptr), 2, 50, 70, 50},
        {"569 SP", cAction::crModSP(-10, nullptr), 2, 50, 50, 30},
        {"570 SP share", cAction::crModSP_Percent(-0.1f, nullptr), 2, 50, 50, 30},
        {"571 element", cAction::cr_Elemental_Hit(DBElementBH::rIce, 10, false, nullptr), 2, 30, 50, 50},
        {"572 element share", cAction::cr_Elemental_Hit_THP_Percent(DBElementBH::rIce, 0.1f, false, nullptr), 2, 30, 50,
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body b;
        EXPECT_TRUE(run(c.action, &b.e, c.strength));
        EXPECT_FLOAT_EQ(b.e.mStatHP_, c.hp);
        EXPECT_FLOAT_EQ(b.e.mPlayerData->mStatMP, c.mp);
        EXPECT_FLOAT_EQ(b.e.mPlayerData->mStatSP, c.sp);
    }

    // An element id out of range does nothing, and says so by nothing.
    Body b;
    auto badElement = std::make_shared<cAction>(cActionManager::GAME_ELEMENT_HIT, 99, 10.0f, nullptr, 1, 1.0f, nullptr);
    EXPECT_TRUE(run(badElement, &b.e));
    EXPECT_FLOAT_EQ(b.e.mStatHP_, 50);

    // The two multipliers travel as whole thousandths in the integer fields (250 and 500) and the
    // time in the float.
    EXPECT_TRUE(run(cAction::crSlowMo(0.25f, 0.5f, 3, nullptr)));
    EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_MultGeneric, 0.25f);
    EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_MultPlayer, 0.5f);
    EXPECT_FLOAT_EQ(cGameTimer::mSlowMo_TimeLeft, 3);

    EXPECT_TRUE(run(act(cActionManager::ACTION_SYSTEMBUTTON_EXITGAME)));
    EXPECT_TRUE(cCore::mCloseApplicationRequest);
    cCore::mCloseApplicationRequest = false;

    EXPECT_TRUE(run(act(cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU)));
    EXPECT_EQ(cASyncManager::mCurrentState, cASyncManager::STATE_GAME_EXITTOMAINMENU);

    // Leaving for the menu fades to black with the stepped return queued; permanent death fades slower.
    for (auto [index, speed] : {std::pair{cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, 1.0f},
                                std::pair{cActionManager::GAME_PERMADEATH_RETURN_TO_MAINMENU, 0.34f}}) {
        SCOPED_TRACE(index);
        cFadeManager::resetAllForTest();
        EXPECT_TRUE(run(act(index)));
        EXPECT_EQ(cFadeManager::mCurrentState, cFadeManager::STATE_FADE_TOBLACK);
        // The queued action runs once the screen is black, so leaving happens in two parts: this
        // request fades, and the queued action then makes the state change checked above.
        ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
        EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete->mActionIndex,
                  cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU);
        EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU]);
        EXPECT_FLOAT_EQ(cFadeManager::mPercChanger.mSpeed, cGameSettings::GUI_FADEMANAGER_BASESPEED * speed);
    }

    // With no map change pending the fulfil step finds nothing to do, and still succeeds.
    EXPECT_TRUE(run(act(cActionManager::GAME_RPG_CHANGEMAPREQUESTFULFIL)));
}

TEST_F(SwitchToggle, SwitchActionsReachTheirSwitches) {
    EXPECT_TRUE(run(cAction::crSwitchProcess(1, nullptr)));
    EXPECT_TRUE(DBSwitch::getSafe(1)->mIsActive);
    // An unknown switch does nothing; the step still succeeds.
    EXPECT_TRUE(run(cAction::crSwitchProcess(40, nullptr)));
}

// The body table's death actions reach the rule hub: the sewer lurker's death processes switch 9, and the fourth
// Kol boss's unlocks its achievement (the child runs first) and then processes switch 284.
TEST_F(SwitchToggle, BossBodiesDeathActionsProcessTheirSwitches) {
    while (DBSwitch::mTotal <= 284)
        DBSwitch::cr();
    DBAchievementBH achievements;
    // Loaded before the bodies, because the fourth Kol boss's death action names an achievement,
    // and the factory reads the row's id when the action is built.
    achievements.loadDatabase();
    DBEntityBH bodies;
    bodies.loadDatabase();
    ASSERT_NE(DBEntityBH::rBoss_AshwickSewer_SewerLurker->mAction_OnDeath, nullptr);
    EXPECT_TRUE(run(DBEntityBH::rBoss_AshwickSewer_SewerLurker->mAction_OnDeath));
    EXPECT_TRUE(DBSwitch::getSafe(9)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe(7)->mIsActive) << "the first rat's switch is its own";
    ASSERT_NE(DBEntityBH::rBoss_HoleOfKol_4_->mAction_OnDeath, nullptr);
    EXPECT_TRUE(run(DBEntityBH::rBoss_HoleOfKol_4_->mAction_OnDeath));
    EXPECT_TRUE(DBSwitch::getSafe(284)->mIsActive);
    EXPECT_TRUE(DBAchievementBH::aMisc_HoleOfKol->mHasBeenAchieved_ThisSession);
}

// Level-temporary switches are made by their own call and read through their own accessor. Switch
// 0 must stay off, so only the id named in the action is touched.
TEST_F(SwitchToggle, LevelTemporarySwitchActionsSetTheirSwitchActive) {
    DBSwitch::cr_LevelTemporary();
    DBSwitch::cr_LevelTemporary();
    EXPECT_TRUE(run(cAction::crSwitchLevelTemp(1, nullptr)));
    EXPECT_TRUE(DBSwitch::getSafe_LevelTemporary(1)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe_LevelTemporary(0)->mIsActive);
}

TEST(ActionManager, AParentStillRunsAfterItsChildKilledTheTarget) {
    struct SeesHealth : RecordingActionManager {
        // Starts above 0, so if the hook is never reached, or gets no target, the final check
        // fails.
        float mHPSeen = 1;
        bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer* p) override {
            mHPSeen = e ? e->mStatHP_ : 1;
            return RecordingActionManager::processAction_GameSpecific(a, e, p);
        }
    } rec;
    Body victim(false, 50, 100);
    EXPECT_TRUE(run(act(7005, cAction::crModHP(-80, false, nullptr)), &victim.e));
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7005}));
    EXPECT_LE(rec.mHPSeen, 0);
}
