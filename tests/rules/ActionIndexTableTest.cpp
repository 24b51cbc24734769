/*
 * Runs each row of the action step table once against a live hero and compares the result, the
 * hand-over to the game layer and the calls the rule hub recorded. Two recorders put themselves
 * into the static mInstance slots of cGameChanger and cActionManager, so code reached through
 * processAction reports back to the test. The run helper feeds the fixture's target and source
 * into an action. Much of the state touched is static, so it is reset between rows and after each
 * test. Further tests look closer at a question box, an opened link and a forced kill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/api/cASyncManager.h"
#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"
#include "world/cFadeManager.h"

// Every index of the action table: the action's fields go in, and the rule call it reaches (through
// the hub's recording instance, for families not built yet) and the result come out.

namespace {

// Becomes the hub while it lives: the constructor takes over mInstance, so a static rule call that
// ends in notify_RequestNotBuilt lands in mCalls and can be checked by name and entity.
class RecordingHub : public cGameChanger {
public:
    struct Call {
        std::string op;
        cEntity* e;
    };
    std::vector<Call> mCalls;
    RecordingHub() { mInstance = this; }
    ~RecordingHub() override {
        // Clears the slot only if it still holds this object, so an instance installed later isn't
        // thrown out by an older one's destructor.
        if (mInstance == this) mInstance = nullptr;
    }
    void notify_RequestNotBuilt(const char* operationIn, cEntity* e) override { mCalls.push_back({operationIn, e}); }
};

// Takes the game layer's place through the same kind of mInstance slot. It answers false to
// everything, so a row that hands on gives false. A false result alone doesn't prove a hand-over,
// though: three rows give false from their own step, which is why mSeen is checked too.
class RecordingActions : public cActionManager {
public:
    std::vector<int> mSeen;
    RecordingActions() { mInstance = this; }
    ~RecordingActions() override {
        if (mInstance == this) mInstance = nullptr;
    }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*) override {
        mSeen.push_back(a->mActionIndex);
        return false;
    }
};

// The recorders are members, so they are installed before SetUp runs and stay until after
// TearDown. The entities are members as well, and the seat refers to one of them, so TearDown
// clears the seats while the entities still exist.
class ActionIndexTableTest : public ::testing::Test {
protected:
    RecordingHub mHub;
    RecordingActions mActions;
    cEntity mHero;
    cEntity mSource;
    // Not owned here: the container in cPlayer makes it and drops it in staticContainer_Clear,
    // after which this pointer must not be used.
    cPlayer* mSeat = nullptr;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::setLogToStderr(false);
        mHero.setAsPlayer();
        mHero.mIsActive = true;
        // Half health leaves room both ways: a heal isn't turned down for being at full health,
        // and a loss of 10 or of a tenth leaves 40.
        mHero.mStatHP_ = 50;
        mHero.mStatTHP = 100;
        mSource.setAsPlayer();
        mSeat = cPlayer::staticContainer_CreateNewPlayer();
        // Makes the hero the seat's entity, so processAction can find the seat from the target
        // although run passes none.
        mSeat->setCurrentlyControllingEntity(&mHero, false);
    }
    void TearDown() override {
        cPlayer::staticContainer_Clear();
        // Fades, timers and the async state are statics that outlive the test object; a queued
        // fade action or a pause left here would leak into the next test in the same process.
        cFadeManager::resetAllForTest();
        cGameTimer::resetAllForTest();
        cASyncManager::resetAllForTest();
        cCore::mCloseApplicationRequest = false;
        cCore::mAppState_QuickBool_IsInGame = false;
        pf::App::shutdownForTest();
        pf::setLogToStderr(true);
    }

    // Wraps one action and processes it with mHero as target and mSource as source. The
    // probability is fixed at 1.0 so that no roll can skip the step, while strength is a separate
    // factor given to processAction. Mind the argument order: here it is int1, int2, float, but
    // the cAction constructor takes int1, float, child, int2.
    bool run(int index, int int1 = 0, int int2 = 0, float f = 0.0f, std::shared_ptr<cAction> child = nullptr,
             float strength = 1.0f) {
        auto a = std::make_shared<cAction>(index, int1, f, std::move(child), int2, 1.0f, &mSource);
        return cActionManager::processAction(a.get(), &mHero, nullptr, nullptr, strength, nullptr, nullptr, nullptr);
    }
};

using AM = cActionManager;

} // namespace

TEST_F(ActionIndexTableTest, EveryIndexOfTheTableRunsItsStep) {
    struct Case {
        int index;
        int int1, int2;
        float f;
        bool result;
        bool toGameLayer;
        const char* op; // the not-yet-built rule call it reaches, or empty
        bool onTarget;  // that call names the target (else the source, or nobody)
    };
    // Row ids out of range (99) name no row, so those steps do nothing and still succeed.
    const std::vector<Case> cases = {
        {AM::ACTION_GAMESTATE_SPLASH_LOADRESOURCES, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_SPLASH_COMPLETE, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_MAINMENU_ENTERGAME, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_MAINMENU_DELETECURRENTGAME, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_MAINMENU_DELETECORRUPTEDGAMESAVE_ANDCREATENEW, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_MAINMENU_RETURNTOCHOOSEGAMESAVE, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_MAINMENU_PLAYERCREATION_SETNAME, 0, 0, 0, true, false, "", false},
        {AM::action_ANDROID_REVIEW_LINK, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU, 0, 0, 0, true, false, "", false},
        {AM::ACTION_GAMESTATE_GAME_PLAYER2_LEAVE, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_INTERACT, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_INVENTORY, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_SETTINGS, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_EXITGAME, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_JUMP, 0, 0, 0, true, false, "", false},
        {AM::ACTION_SYSTEMBUTTON_CHARACTERTOGGLE, 0, 0, 0, true, false, "", false},
        {AM::GAME_RPG_CHANGEMAPREQUESTFULFIL, 0, 0, 0, true, false, "", false},
        {AM::GAME_RPG_CHANGELEVELREQUESTFULFIL, 0, 0, 0, true, false, "", false}, // no level asked for: nothing
        {AM::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE, 0, 0, 0, true, false, "", false},
        {AM::GAME_SWITCH_PROCESSSWITCH, 99, 0, 0, true, false, "", false},
        {AM::GAME_SLEEP_FULFIL, 0, 0, 0, true, false, "", false},            // the travel family: TravelTest
        {AM::GAME_TELEPORT_SAMEMAP_FULFIL, 1, 0, 0, true, false, "", false}, // nothing pending
        {AM::GAME_MOUNT_EXIT_FINISHEDUAOTMOVE, 0, 0, 0, true, false, "", false},
        {AM::GAME_PORTAL_CREATEPERSONAL, 0, 0, 0, true, false, "", false},
        {AM::GAME_EXPERIENCE_GIVE, 1, 1, 25, true, false, "", false},
        {AM::GAME_SKILL_EXPERIENCE_GIVE, 0, 1, 25, true, false, "", false},
        {AM::GAME_ITEM_GIVE, 99, 3, 0, true, false, "", false},
        {AM::GAME_ITEM_TAKE, 99, 3, 0, true, false, "", false},
        {AM::GAME_RECIPE_UNLOCK, 99, 0, 0, true, false, "", false},
        {AM::GAME_HPMOD, 0, 1, -10, true, false, "", false},
        {AM::GAME_HPMOD_PERCENT, 0, 1, -0.1f, true, false, "", false},
        {AM::GAME_HPMOD_AMOUNT_AND_PERCENT, 0, 1, -0.1f, true, false, "", false},
        {AM::GAME_MPMOD, 0, 0, 5, true, false, "", false},
        {AM::GAME_MPMOD_PERCENT, 0, 0, 0.1f, true, false, "", false},
        {AM::GAME_SPMOD, 0, 0, 5, true, false, "", false},
        {AM::GAME_SPMOD_PERCENT, 0, 0, 0.1f, true, false, "", false},
        {AM::GAME_ELEMENT_HIT, 99, 1, 5, true, false, "", false},
        {AM::GAME_ELEMENT_HIT_THP_PERCENT, 99, 1, 0.1f, true, false, "", false},
        {AM::GAME_MOVECREATUREPARTY_FROMPARTY_TOSTORAGE, 0, 0, 0, true, false, "", false},
        {AM::GAME_CREATURE_ATTRIBUTEBOOST, 2, 0, 0, false, false, "", false},
        {AM::GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM, 0, 0, 0.5f, false, false, "", false},
        {AM::GAME_CREATURE_MORPHSTONE_PROMPTCONFIRMED, 0, 0, 0, true, false, "", false},
        {AM::GAME_CREATURE_SETNAME, 0, 0, 0, true, false, "", false}, // outside the game state
        {AM::GAME_ABILITY_GIVECOIN, 2, 0, 0, true, false, "", false}, // the coins themselves: AbilityUseTest
        {AM::GAME_ABILITY_UNLOCKFULFIL, 99, 0, 0, true, false, "", false},
        {AM::GAME_CHARACTER_FORCESPEAKTO, 99999, 1, 0, true, false, "", false},
        {AM::GAME_CHARACTER_RELATIONSHIP_MOD, 99999, 0, 2, true, false, "", false},
        {AM::GAME_SLOWMO_REQUEST, 500, 500, 1, true, false, "", false},
        {AM::GAME_REVIVE, 0, 0, 0.5f, true, false, "", false},
        {AM::GAME_SWITCH_LEVELTEMP_PROCESS, 99, 0, 0, true, false, "", false},
        {AM::GAME_DRAGONWING, 0, 0, 0, false, false, "", false},
        {AM::GAME_CRYSTALBEAN_LABELONLY, 0, 0, 0, false, true, "", false},
        {AM::GAME_ATTRIBUTE_GIVE, 1, 3, 0, true, false, "", false},
        {AM::GAME_FISHING_GIVEUPCATCHING_FULFIL, 0, 0, 0, true, false, "", false},
        {AM::GAME_ENCHANTING_FINALFULFIL, 0, 0, 0, true, false, "", false},
        {AM::GAME_COMPANION_UNLOCK, 0, 0, 0, true, false, "", false},
        {AM::GAME_APPEARANCE_EDIT_SETNAME, 0, 0, 0, true, false, "", false}, // outside the game state
        {AM::GAME_REQUEST_LITERATURE, 3, 0, 0, true, false, "", false},      // reads; no row 3 here, so nothing opens
        {AM::GAME_QUEST_SET, 99999, 0, 2, true, false, "", false},
        {AM::GAME_QUEST_START, 99999, 0, 0, true, false, "", false},
        {AM::GAME_FASTTRAVEL_REQUESETSETUP, 0, 0, 0, true, false, "", false},
        {AM::GAME_FASTTRAVEL_PROMPTFULFIL, 4, 0, 0, true, false, "", false}, // no place 4
        {AM::GAME_CARDGAME_STARTFULFIL, 0, 0, 0, true, false, "", false},
        {AM::GAME_CARDGAME_QUITREQUEST, 0, 0, 0, true, false, "", false},
        {AM::GAME_CARDGAME_QUITFULFIL, 0, 0, 0, true, false, "", false},
        {AM::GAME_CARDGAME_GIVESTARTERCARDS, 0, 0, 0, true, false, "", false},
        {AM::GAME_CARDGAME_QUITFORFEIT, 0, 0, 0, true, false, "", false},
        {AM::GAME_STATUS_GIVE, 9999, 0, 1, true, false, "", false},
        {AM::GAME_STATUS_GIVE_ALLPLAYERS, 9999, 0, 1, true, false, "", false},
        {AM::GAME_STATUS_REMOVE, 9999, 0, 0, true, false, "", false},
        {AM::GAME_INTERACTION_LOOKFORNEW, 0, 0, 0, true, false, "", false},
        {AM::GAME_ACHIEVEMENT_UNLOCK, 99999, 0, 0, true, false, "", false},
        {AM::GAME_MOBILE_SMARTBOX_FASTTRAVELCONFIRM, 0, 0, 0, true, false, "", false}, // no place linked
        {AM::GAME_MOBILE_SMARTBOX_USEITEM, 0, 0, 0, true, false, "", false},
        {AM::GAME_MOBILE_SMARTBOX_UNLOCKABILITY, 0, 0, 0, true, false, "", false}, // no ability shown: nothing
        {AM::GAME_PERMADELETECREATUREPARTY, 0, 0, 0, true, false, "", false},
        {AM::GAME_PERMADEATH_RETURN_TO_MAINMENU, 0, 0, 0, true, false, "", false},
        // These run their step and then hand on to the game layer, whose answer (false here) they give.
        {AM::ACTION_DIALOGUEMANAGER_CHANGESKINNOW, 1, 0, 0, false, true, "", false},
        {AM::GAME_CUTSCENE_LOAD, 0, 0, 0, false, true, "", false},
        {AM::GAME_CUTSCENE_CLOSE, 0, 0, 0, false, true, "", false},
        {AM::GAME_CUTSCENE_REQUESTSIMPLEID, 7, 0, 0, false, true, "", false},
        {AM::GAME_PATHFINDING_RETURNTOSPAWNPOINT, 1, 0, 1.5f, true, false, "", false}, // no placeholder
        {AM::ACTION_SYSTEM_COMMAND, 0, 0, 0, true, false, "", false},
    };
    // The counts tie this list to the real table: adding a step without a row here stops the test
    // at once. ASSERT is used because the loop would otherwise run on a list already known not to
    // match.
    ASSERT_EQ(cases.size(), 85u);
    ASSERT_EQ(cActionManager::getStepTable().size(), 85u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_NE(cActionManager::getStep(c.index), nullptr);
        mHub.mCalls.clear();
        mActions.mSeen.clear();
        // The HP rows move the health, and without this their losses would add up over the run:
        // 50, 40, 30 and so on.
        mHero.mStatHP_ = 50;
        EXPECT_EQ(run(c.index, c.int1, c.int2, c.f), c.result);
        EXPECT_EQ(!mActions.mSeen.empty(), c.toGameLayer);
        // Tests the first character, so an empty op takes the else branch, where the hub must have
        // stayed silent.
        if (*c.op) {
            ASSERT_EQ(mHub.mCalls.size(), 1u);
            EXPECT_EQ(mHub.mCalls[0].op, c.op);
            if (c.onTarget) {
                EXPECT_EQ(mHub.mCalls[0].e, &mHero);
            }
        } else {
            EXPECT_TRUE(mHub.mCalls.empty()) << (mHub.mCalls.empty() ? "" : mHub.mCalls[0].op);
        }
        // The main-menu request starts a fade with an action queued and sets a pause condition;
        // cleared here, neither can influence the next row.
        cFadeManager::resetAllForTest();
        cGameTimer::resetAllForTest();
    }
}

// mCustomInt1 picks the branch: 0 asks with a message box, 1 carries the request out. The result
// is false either way, so the test looks at the box and at the hub to see what happened.
TEST_F(ActionIndexTableTest, DragonWingIsFalseOnBothBranches) {
    // The request asks the source's seat; its yes is the fulfil on the same source.
    mSeat->setCurrentlyControllingEntity(&mSource, false);
    EXPECT_FALSE(run(AM::GAME_DRAGONWING, 0));
    const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->mActionOnYesPressed, nullptr);
    EXPECT_EQ(box->mActionOnYesPressed->mActionIndex, AM::GAME_DRAGONWING);
    // The queued yes has the same index with int1 at 1, so pressing yes enters the second branch
    // instead of asking again.
    EXPECT_EQ(box->mActionOnYesPressed->mCustomInt1, 1);
    cWindow_Message::removeAllEntriesForPlayer(mSeat);
    // An inactive source is refused by the fulfil, and the step is false all the same.
    mSource.mIsActive = false;
    EXPECT_FALSE(run(AM::GAME_DRAGONWING, 1));
    EXPECT_TRUE(mHub.mCalls.empty());
}

// run passes zeros and no address, so the address can only come from the step itself, which must
// use the constant in cGameSettings.
TEST_F(ActionIndexTableTest, TheStoreLinkOpensTheStorePage) {
    EXPECT_TRUE(run(AM::action_ANDROID_REVIEW_LINK));
    EXPECT_EQ(pf::lastOpenedUrl(), std::string(cGameSettings::URL_ANDROID_STORE));
}

// Each pass over the party hits the entity the seat controls at that moment, never the other party
// members directly (a death hands control on, so the next pass reaches the next one).
TEST_F(ActionIndexTableTest, ForceKillHitsWhomeverTheSeatControls) {
    cEntity companion;
    companion.setAsPlayer();
    companion.mIsActive = true;
    companion.mStatHP_ = companion.mStatTHP = 80;
    // Both are put into the active party state, so the companion's survival can't be put down to
    // being out of the party.
    mHero.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    companion.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = &mHero;
    cGameSaveManager::mPlayerEntitiesInGameSave[2] = &companion;
    // Slot 1 is empty between two filled ones: the pass over the party must get past a null entry.
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = nullptr;
    // run isn't used here because it names the hero as target. This call gives a null target and
    // the seat, so whom the step hits depends on whom that seat controls.
    EXPECT_TRUE(cActionManager::processAction(
        std::make_shared<cAction>(AM::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS, 0, 0.0f, nullptr, 0, 1.0f, nullptr)
            .get(),
        nullptr, mSeat, nullptr, 1.0f, nullptr, nullptr, nullptr));
    EXPECT_LE(mHero.mStatHP_, 0.0f);
    EXPECT_FLOAT_EQ(companion.mStatHP_, 80) << "nobody handed control to the companion";
    // The checks above are EXPECTs, so a failure still gets here, and the static array doesn't
    // keep the address of a local companion or of the fixture's hero.
    cGameSaveManager::mPlayerEntitiesInGameSave = {};
}
