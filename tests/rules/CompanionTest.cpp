// The three player entities and the two seats on real pooled entities: switching control to the companion and
// its refusals, wait and follow, unlocking, the second player joining and leaving, and gathering the players
// when one walks out of the shared view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DBAchievementBH.h"
#include "content/DBFactionBH.h"
#include "core/cVisualLogManager.h"
#include "entities/EntityFixture.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityExtension_Mount.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cAchievementData.h"
#include "support/EntityStates.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/DBTerrain.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {

// Drives the seat, companion and second-player rules of cGameChanger and reads the outcome from
// entity links, player states, the message log and the fade manager. SetUp leaves seat 1 on the
// hero, the second hero benched without a seat and the companion free in the party, on a floor of
// plain ground. A test changes one of these conditions, calls the rule and checks both ends of the
// seat-to-entity link. Much of the state sits in static members that outlive a test, so TearDown
// clears it. Tests that loop over a table restore what a row changed, because SetUp runs once per
// test and not per row.
class CompanionTest : public EntityTest {
protected:
    DBFactionBH factions;
    // Joining, leaving and out-of-view handling report through the log, and the tests search for
    // their text here.
    testsupport::LogCapture log;
    cPlayer* seat1 = nullptr;
    // Not activated in SetUp: the tests hand this seat to player2_JoinGame, which gives it the
    // second hero.
    cPlayer* seat2 = nullptr;
    cEntity* hero = nullptr;
    cEntity* second = nullptr;
    cEntity* companion = nullptr;
    // Owns the storage that cMapManager::mTileData points into, so TearDown has to clear that
    // pointer before the fixture is destroyed.
    std::vector<cTile> tiles;
    // Tiles refer to these two by plain pointer, so a test turns floor into wall by swapping the
    // pointer on a tile.
    cTerrainData ground, wall;
    // Lent to entities by plain pointer. The refusal test has to detach it again, because the
    // entities do not own it.
    cEntityExtension_Mount mounting;

    void SetUp() override {
        EntityTest::SetUp();
        cLanguage::init();
        factions.loadDatabase();
        cVisualLogManager::init();
        // A fixed seed makes random choices repeatable from run to run. The join test still
        // accepts either side when both are free, so it does not depend on the seed.
        pf::Random::global().seed(3);
        seat1 = cPlayer::staticContainer_CreateNewPlayer();
        seat2 = cPlayer::staticContainer_CreateNewPlayer();
        cPlayer::mMainPlayer = seat1;
        seat1->mIsActive_ = true;
        hero = entity(seat1, cPlayerData::TYPE_MAIN_PLAYER, 10.5f, 10.5f, 0);
        // A null seat leaves this hero without a controller until the second player joins.
        second = entity(nullptr, cPlayerData::TYPE_PLAYER_2, 0.5f, 0.5f, 1);
        // entity() hands back an active party member, so this line and the next two take the
        // second hero back to how it is before a first join.
        second->mPlayerData->mPlayerState = cPlayerData::STATE_BENCHED_AND_HIDDEN;
        // The text "NULL" stands for a hero that has no name yet. The join test expects it to turn
        // into "Second Soul".
        second->mPlayerData->mPlayerName = "NULL";
        second->setActive(false);
        // Two tiles to the right of the hero, which is near enough for a switch to be allowed
        // without further arranging.
        companion = entity(nullptr, cPlayerData::TYPE_AI_COMPANION, 12.5f, 10.5f, 2);
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = companion;
        // A 20 x 20 field of ground.
        ground.mBaseType = DBTerrain::BASETYPE_GROUND;
        wall.mBaseType = DBTerrain::BASETYPE_WALL;
        // The block gets its full size before its address is taken below. Growing the vector later
        // could move the tiles and leave mTileData dangling.
        tiles.assign(static_cast<size_t>(20 * cMapManager::MAPPING_TILESINMAP), cTile());
        cMapManager::mTileData = tiles.data();
        cMapManager::mTilesInMapCopy = 20;
        // Tiles 0 to 19 both ways get floor, 400 in all, so a spot next to the hero counts as free
        // unless a test puts a wall there.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                cMapManager::getTile(x, y)->mTerrainData = &ground;
    }
    void TearDown() override {
        cMapManager::mTileData = nullptr;
        cMapManager::mTilesInMapCopy = 0;
        // The slots still hold this test's entities, and the array is static.
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr;
        // Some tests end with the second player still in the game, which would leave the next test
        // in two-player mode.
        cPlayer::m2PlayerModeActive = false;
        // A fade started by a death or a leave would otherwise still be running when the next test
        // asks about it.
        cFadeManager::resetAllForTest();
        EntityTest::TearDown();
    }
    // Spawns a player entity, places it and files it under the given save slot. It comes out
    // active, in the party and named after its slot, so the companion in slot 2 starts as "E2".
    // The slot must lie inside the save array, because the index is not checked.
    static cEntity* entity(cPlayer* p, int32_t type, float x, float y, int slot) {
        cEntity* e = cEntity::container_SpawnNew_AsPlayer(p);
        e->mIsActive = true;
        e->mPlayerData->mPlayerType = type;
        e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        e->mPlayerData->mPlayerName = "E" + std::to_string(slot);
        e->mMapPosition->set(x, y, 0);
        // Sets the entity's side of the link. The seat's side, mCurrentlyControllingEntity, is not
        // written by this helper.
        if (p) e->mControlledByPlayer = p;
        cGameSaveManager::mPlayerEntitiesInGameSave[static_cast<size_t>(slot)] = e;
        return e;
    }
    // Entry 0 is the latest message. An empty log gives an empty string, so a test can compare
    // "nothing shown" like any other text.
    static std::string newestLine() {
        return cVisualLogManager::mData.empty() ? "" : cVisualLogManager::mData[0].mText;
    }
};

// The same call goes both ways: it moves the seat to whichever of the two it is not steering. The
// first toggle must also clear the hero's controller, or the seat would appear to hold two
// entities.
TEST_F(CompanionTest, SwitchingHandsTheSeatToTheCompanionAndBack) {
    ASSERT_TRUE(cGameChanger::companion_ToggleControlling(seat1, false, true, false));
    EXPECT_EQ(seat1->mCurrentlyControllingEntity, companion);
    EXPECT_EQ(companion->mControlledByPlayer, seat1);
    EXPECT_EQ(hero->mControlledByPlayer, nullptr) << "the hero left behind is run by the AI";
    EXPECT_EQ(newestLine(), cLanguage::COMPANION_SWITCH_SUCCESS(companion));
    // "Other" is relative to the seat: while it steers the companion, the hero is the other one.
    EXPECT_EQ(cGameChanger::companion_GetOtherEntity_FromPlayer(seat1, true), hero);

    ASSERT_TRUE(cGameChanger::companion_ToggleControlling(seat1, false, true, false));
    EXPECT_EQ(seat1->mCurrentlyControllingEntity, hero);
    // Back on the hero, the companion must again count as the party's uncontrolled member, which
    // needs its controller link cleared.
    EXPECT_EQ(cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty(), companion);
}

// A row breaks one condition of the switch, expects the refusal with and without messages, and
// then has that condition repaired. The rows are independent of each other only because of that
// repair.
TEST_F(CompanionTest, ASwitchIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Points at the cLanguage text itself, so the table follows whatever that text says.
        const std::string* reason;
        // Passed on as the last argument. It is false in every row; the death variant is tried
        // after the loop.
        bool fromDeath;
    };
    const std::vector<Case> cases = {
        {"the other player controls it", [&] { companion->mControlledByPlayer = seat2; },
         &cLanguage::COMPANION_SWITCH_CANNOT_OCCUPIED, false},
        {"off-screen", [&] { companion->mMapPosition->set(200.5f, 200.5f, 0); }, &cLanguage::COMPANION_SWITCH_CANNOT,
         false},
        {"dead", [&] { companion->mIsDead = true; }, &cLanguage::COMPANION_SWITCH_CANNOT, false},
        {"still locked",
         [&] { companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET; },
         &cLanguage::COMPANION_SWITCH_CANNOT, false},
        {"not there", [&] { cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr; },
         &cLanguage::COMPANION_SWITCH_CANNOT, false},
        {"mounting", [&] { companion->mExtension_Mount = &mounting; }, &cLanguage::COMPANION_SWITCH_CANNOT, false},
        {"the hero leaving its mount", [&] { hero->mExtension_Mount = &mounting; }, &cLanguage::COMPANION_SWITCH_CANNOT,
         false},
    };
    // Set once before the loop, because the rows that need a mount in progress attach this same
    // object.
    mounting.mState = cEntityExtension_Mount::STATE_ENTERING;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the message log, so the newest line can only come from this row.
        cVisualLogManager::init();
        c.arrange();
        EXPECT_FALSE(cGameChanger::companion_ToggleControlling(seat1, false, true, c.fromDeath));
        EXPECT_EQ(seat1->mCurrentlyControllingEntity, hero);
        // Searched for instead of compared whole, so the line may carry other text around the
        // reason.
        EXPECT_NE(newestLine().find(*c.reason), std::string::npos) << newestLine();
        // Errors off: nothing shown.
        cVisualLogManager::init();
        // The third argument switches the message off. The switch must still be refused, just
        // silently.
        EXPECT_FALSE(cGameChanger::companion_ToggleControlling(seat1, false, false, c.fromDeath));
        EXPECT_EQ(newestLine(), "");
        // Back to a switchable companion.
        companion->mControlledByPlayer = nullptr;
        // The repair sets the fields back whichever row ran, so a new row that touches another
        // field needs its own line here.
        companion->mMapPosition->set(12.5f, 10.5f, 0);
        companion->mIsDead = false;
        companion->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        // One row clears this static pointer; the fixture's own pointer still knows the entity.
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = companion;
        // One row mounts the companion and another the hero, so both are detached.
        companion->mExtension_Mount = hero->mExtension_Mount = nullptr;
    }
    // On the controlled entity's death the mount is not asked about.
    companion->mExtension_Mount = &mounting;
    // The companion carries the same half-entered mount that refused the switch inside the loop.
    // With the last argument true the switch goes through.
    EXPECT_TRUE(cGameChanger::companion_ToggleControlling(seat1, false, false, true));
    EXPECT_EQ(seat1->mCurrentlyControllingEntity, companion);
    companion->mExtension_Mount = nullptr;
}

// Wait changes only the state checked here, while follow also brings the companion to the hero's
// tile.
TEST_F(CompanionTest, TheCompanionWaitsAndFollows) {
    cGameChanger::companion_SetInstructionForOther_Wait(seat1);
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP);
    // These fractions tell cutting down to the tile from copying or rounding: 15.8 has to become
    // 15, where rounding would give 16.
    hero->mMapPosition->set(15.8f, 4.3f, 0);
    cGameChanger::companion_SetInstructionForOther_Follow(seat1);
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_FLOAT_EQ(companion->mMapPosition->mX, 15.0f);
    EXPECT_FLOAT_EQ(companion->mMapPosition->mY, 4.0f);
    // A dead companion is told nothing.
    companion->mIsDead = true;
    cGameChanger::companion_SetInstructionForOther_Wait(seat1);
    // Still the state that the follow order left. An accepted wait would have made it
    // STATE_WAITING_ON_MAP.
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
}

TEST_F(CompanionTest, UnlockingTakesTheFirstLockedCompanionAndSavesItsAchievement) {
    cAchievementData unlocked;
    // The table pointer is static and is aimed at a local for a while. It has to be put back
    // before that local goes out of scope, and the checks in between are EXPECTs, so a failure
    // does not skip the restoring line.
    cAchievementData* const tableRow = DBAchievementBH::aCompanion_Unlock;
    DBAchievementBH::aCompanion_Unlock = &unlocked;
    // The countdown starts far from zero and the cooldown at zero, so the 0 read after the unlock
    // shows that a save was asked for.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 240.0f;
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    // The companion is still in the party here, so there is nothing to unlock and the call must
    // say so and return false.
    EXPECT_FALSE(cGameChanger::companion_UnlockNext(seat1));
    EXPECT_TRUE(log.contains("Could not find a locked companion!"));
    companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    // The unlocked companion is expected to take over the hero's spawn point, hence a value that
    // SetUp does not use.
    hero->mPlayerData->mSpawnPosition.set(7.5f, 8.5f, 0);
    EXPECT_TRUE(cGameChanger::companion_UnlockNext(seat1));
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_FLOAT_EQ(companion->mPlayerData->mSpawnPosition.mX, 7.5f);
    EXPECT_TRUE(unlocked.mHasBeenAchieved_ThisSession);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 0.0f) << "the unlock asked for an autosave";
    DBAchievementBH::aCompanion_Unlock = tableRow;
    // Both timers are set again so the second unlock starts from known values.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 10.0f;
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    // The action index reaches it for the seat.
    companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    // Runs the same unlock through its action index, with the seat as the third argument of
    // processAction.
    cAction a(cActionManager::GAME_COMPANION_UNLOCK, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
    cActionManager::processAction(&a, hero, seat1, nullptr, 1.0f, hero, nullptr, nullptr);
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
}

// A row rebuilds the hero's row of tiles, lets the second player join, checks the spot and sends
// the player away again, so the next join starts from the bench.
TEST_F(CompanionTest, TheSecondPlayerJoinsBesideTheMainOneOnAFreeSide) {
    struct Case {
        const char* what;
        // The hero stands in tile 10, so 9 and 11 are the tiles to its left and right.
        std::vector<int> walls; // x of walls on the hero's row
        // 9.0 and 11.0 are tile coordinates. 10.5 is the hero's own position, used when neither
        // side is free.
        std::vector<float> allowedX;
    };
    const std::vector<Case> cases = {
        {"both sides free", {}, {9.0f, 11.0f}},
        {"a wall to the left", {9}, {11.0f}},
        {"a wall to the right", {11}, {9.0f}},
        {"walls on both sides", {9, 11}, {10.5f}},
    };
    bool firstJoin = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the walls of the previous row. Walls are placed on row 10 alone, so clearing
        // that row is enough.
        for (int x = 0; x < 20; ++x)
            cMapManager::getTile(x, 10)->mTerrainData = &ground;
        for (int x : c.walls)
            cMapManager::getTile(x, 10)->mTerrainData = &wall;
        cGameChanger::player2_JoinGame(seat2);
        EXPECT_TRUE(cPlayer::m2PlayerModeActive);
        EXPECT_EQ(seat2->mCurrentlyControllingEntity, second);
        EXPECT_TRUE(second->mIsActive);
        EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
        // The search compares floats exactly, which works here because 9.0, 10.5 and 11.0 have
        // exact binary forms.
        EXPECT_NE(std::find(c.allowedX.begin(), c.allowedX.end(), second->mMapPosition->mX), c.allowedX.end())
            << second->mMapPosition->mX;
        EXPECT_FLOAT_EQ(second->mMapPosition->mY, 10.5f);
        // The first join names the nameless hero; later joins keep the chosen name.
        EXPECT_EQ(second->mPlayerData->mPlayerName, firstJoin ? "Second Soul" : "Wren");
        // Stands for a name the player chose, so the next pass can see whether joining overwrites
        // it.
        second->mPlayerData->mPlayerName = "Wren";
        firstJoin = false;
        cGameChanger::player2_LeaveGame(seat2);
    }
}

TEST_F(CompanionTest, OnlyTheSecondPlayersFirstJoinOpensTheAppearanceEditorForIt) {
    pf::Object* o = pf::Object::create("Window_AppearanceEdit");
    auto* editor = o->addComponent<cWindow_AppearanceEdit>();
    // If adding the component had not registered it as the static instance, the checks below would
    // say nothing about the join.
    ASSERT_EQ(cWindow_AppearanceEdit::mSpecificClassInstance, editor);
    cGameChanger::player2_JoinGame(seat2);
    EXPECT_TRUE(editor->mIsActive);
    EXPECT_EQ(editor->mLinkedPlayer, seat2) << "the joining player edits, not the main one";
    EXPECT_EQ(editor->mCurrentlyEditingEntity, second);
    // Closed by hand, so that its state after the second join shows whether that join opened it.
    editor->setActive(false, true);
    cGameChanger::player2_LeaveGame(seat2);
    // The hero has a name now: joining again goes straight into the game.
    cGameChanger::player2_JoinGame(seat2);
    EXPECT_FALSE(editor->mIsActive);
    EXPECT_EQ(second->mPlayerData->mPlayerName, "Second Soul");
}

TEST_F(CompanionTest, LeavingBenchesTheHeroHidesItsPartyAndReturnsTheCompanion) {
    cGameChanger::player2_JoinGame(seat2);
    // A creature of the second player's hero.
    cEntity* pet = cEntity::container_SpawnNew(DBEntityBH::de_Rat_S->mUniquePrefabData);
    // The record starts in a unique_ptr and is then adopted by the leader. From there on the test
    // uses the plain pointer that creatureParty_Adopt returns.
    auto record = std::make_unique<cCreatureParty>(pet);
    record->mCreatureParty_BelongToPartyLeader = second;
    record->mEntityData = DBEntityBH::de_Rat_S;
    cCreatureParty* c = second->mPlayerData->creatureParty_Adopt(std::move(record));
    pet->setAsCreatureParty(DBEntityBH::de_Rat_S, DBFactionBH::rCreatureSameTeam, c);
    pet->initFromNewData(nullptr, true, true);
    // Adopting the record only settles who owns it; this call puts the body in the party list.
    second->mPlayerData->creatureParty_Add(pet);
    // The second seat steers the companion when it leaves.
    ASSERT_TRUE(cGameChanger::companion_ToggleControlling(seat2, false, true, false));
    ASSERT_EQ(seat2->mCurrentlyControllingEntity, companion);

    // At this moment the seat steers the companion, so the hero to bench is not the entity under
    // its control. The companion has to be let go and kept in the party.
    cGameChanger::player2_LeaveGame(seat2);
    EXPECT_TRUE(log.contains("Add player 2 to game"));
    EXPECT_TRUE(log.contains("Found entity=true"));
    EXPECT_TRUE(log.contains("Remove player 2 from game"));
    EXPECT_FALSE(cPlayer::m2PlayerModeActive);
    EXPECT_FALSE(seat2->mIsActive_);
    EXPECT_EQ(seat2->mCurrentlyControllingEntity, nullptr);
    EXPECT_EQ(second->mPlayerData->mPlayerState, cPlayerData::STATE_BENCHED_AND_HIDDEN);
    EXPECT_FALSE(second->mIsActive);
    EXPECT_TRUE(c->mTemporariliyNotInGame);
    EXPECT_EQ(companion->mControlledByPlayer, nullptr);
    EXPECT_EQ(companion->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
    EXPECT_EQ(cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty(), companion);
    EXPECT_FALSE(cFadeManager::isCurrentlyFadingToBlack()) << "the main player carries on";

    // Joining again shows the creature beside its leader.
    cGameChanger::player2_JoinGame(seat2);
    EXPECT_FALSE(c->mTemporariliyNotInGame);
}

TEST_F(CompanionTest, LeavingWithEveryoneElseDeadFadesToTheRespawn) {
    cGameChanger::player2_JoinGame(seat2);
    hero->mIsDead = true;
    // The dead flag above was set directly, without a death rule running, so the fade has to come
    // from this leave.
    cGameChanger::player2_LeaveGame(seat2);
    EXPECT_TRUE(cFadeManager::isCurrentlyFadingToBlack());
    EXPECT_FLOAT_EQ(cFadeManager::mPercChanger.mSpeed, cGameSettings::GUI_FADEMANAGER_BASESPEED * 0.44f);
    // Stops here if no action is queued, since the next check reads through the pointer.
    ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
    EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete->mActionIndex,
              cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE);
}

TEST_F(CompanionTest, OutOfViewPullsTheOtherPlayerToTheAnchor) {
    // One player: only a log line, nothing moves.
    hero->mMapPosition->set(3.5f, 3.5f, 0);
    // With a single player there is nobody to pull or to anchor to, so the position must stay at
    // 3.5.
    cGameChanger::player_HandlePlayerOutOfCameraBounds(seat1);
    EXPECT_TRUE(log.contains("ERROR - player out of bounds in 1player mode! "));
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 3.5f);

    cGameChanger::player2_JoinGame(seat2);
    // Nobody busy or standing still: the main player anchors.
    second->mMapPosition->set(17.5f, 16.5f, 0);
    // The second player lands on the hero's tile, so 3.5 becomes 3 on both axes.
    cGameChanger::player_HandlePlayerOutOfCameraBounds(seat2);
    EXPECT_FLOAT_EQ(second->mMapPosition->mX, 3.0f);
    EXPECT_FLOAT_EQ(second->mMapPosition->mY, 3.0f);

    // The main player stood still for over 5 s while the second walked away: the main player is pulled.
    second->mMapPosition->set(17.5f, 16.5f, 0);
    // Above the 5 s limit, which turns the roles round: the second player at 17.5, 16.5 becomes
    // the anchor and the hero lands on 17, 16.
    hero->mPlayerData->mTimeSinceLastMoved = 6.0f;
    cGameChanger::player_HandlePlayerOutOfCameraBounds(seat1);
    EXPECT_FLOAT_EQ(hero->mMapPosition->mX, 17.0f);
    EXPECT_FLOAT_EQ(hero->mMapPosition->mY, 16.0f);
}

TEST_F(CompanionTest, OutOfViewABusyPlayerAnchorsBeforeTheOneWhoWalked) {
    // A seat with its windows open, or fishing, holds its place; the other one is brought to it, whichever
    // walked out of the view and whoever stood still.
    pf::Object* o = pf::Object::create("PlayerWindows2");
    // A bare window set, lent to seat 2 within a pass to carry the "windows open" flag.
    auto* windows = o->addComponent<cPlayerWindowCollection>();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // True when the second player is the anchor, false when the hero is.
        bool heroIsPulled;
    };
    // The rows capture these by reference, so they have to be declared before the table and live
    // as long as it does.
    testsupport::Fishing heroFishing, secondFishing;
    const std::vector<Case> cases = {
        {"the second player's windows are open", [&] { windows->mAreAnyPlayerWindowsOpen = true; }, true},
        {"the second player fishes", [&] { secondFishing.start(*second); }, true},
        {"the second player fishes while it stood still",
         [&] {
             // In the previous test a 6 s stand got the main player pulled. Here fishing must
             // outweigh the same timer.
             secondFishing.start(*second);
             second->mPlayerData->mTimeSinceLastMoved = 6.0f;
         },
         true},
        {"the main player fishes while the second walked away",
         [&] {
             // The timer that had the hero pulled in the previous test, now with the hero fishing,
             // must leave it in place.
             heroFishing.start(*hero);
             hero->mPlayerData->mTimeSinceLastMoved = 6.0f;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cGameChanger::player2_JoinGame(seat2);
        seat2->mPlayerWindow = windows;
        // Placed after the join, because joining itself puts the second hero beside the main one.
        hero->mMapPosition->set(3.5f, 3.5f, 0);
        second->mMapPosition->set(17.5f, 16.5f, 0);
        c.arrange();
        // Seat 1 is named in every row, so the differing results come from who is busy and not
        // from the argument.
        cGameChanger::player_HandlePlayerOutOfCameraBounds(seat1);
        const cEntity* pulled = c.heroIsPulled ? hero : second;
        const cEntity* anchor = c.heroIsPulled ? second : hero;
        // The expected spot is worked out from the anchor: 17.5 gives 17 and 3.5 gives 3.
        EXPECT_FLOAT_EQ(pulled->mMapPosition->mX, std::floor(anchor->mMapPosition->mX));
        EXPECT_FLOAT_EQ(pulled->mMapPosition->mY, std::floor(anchor->mMapPosition->mY));
        EXPECT_FLOAT_EQ(anchor->mMapPosition->mX, c.heroIsPulled ? 17.5f : 3.5f) << "the anchor stays";
        // The clean-up covers everything the rows can arrange. Both stop calls run although a row
        // starts one fisher at most.
        windows->mAreAnyPlayerWindowsOpen = false;
        heroFishing.stop(*hero);
        secondFishing.stop(*second);
        hero->mPlayerData->mTimeSinceLastMoved = second->mPlayerData->mTimeSinceLastMoved = 0;
        seat2->mPlayerWindow = nullptr;
        cGameChanger::player2_LeaveGame(seat2);
    }
}

// The card collection open from the player menu: a second player joining rebuilds its menu panel, so the greyed
// two-player button turns white and starts a match of the two seats.
TEST_F(CompanionTest, ASecondPlayerJoiningOffersTheCollectionsTwoPlayerMatch) {
    auto* w = cWindow_CardSelection::buildTemplate(pf::Object::create("gui"))->addComponent<cWindow_CardSelection>();
    // Opened while there is one player, which is what leaves the two-player button grey at first.
    cWindow_CardSelection::setActive_FromPlayerMenu(seat1);
    ASSERT_TRUE(w->mIsActive);
    // The checks below read button 0, so the test stops if another button sits there.
    ASSERT_EQ(w->mMenuPanel_ButtonIDs[0], cWindow_CardSelection::MENUPANEL_BUTTONID_FROMPLAYERMENU_2PLAYER);
    cGUIButton* twoPlayer = w->mMenuPanel_Button[0];
    // The red channel serves as brightness. It is copied now, because the join is expected to
    // change the colour.
    const uint8_t greyed = twoPlayer->mImage->color().r;
    cGameChanger::player2_JoinGame(seat2);
    ASSERT_TRUE(cPlayer::m2PlayerModeActive);
    EXPECT_TRUE(w->mIsActive);
    // Read through the pointer taken before the join, so it is the button already on show that
    // must brighten, without the window being reopened.
    EXPECT_GT(twoPlayer->mImage->color().r, greyed);
    w->setActive(false, true);
    cGameChanger::player2_LeaveGame(seat2);
}

// A seated hero falls: the companion in view takes the seat over; with the second player still on its feet the
// fallen seat waits on its hero and play goes on; with nobody left (a companion out of view cannot be taken over)
// the death screen fades to the respawn. When the second player falls in turn, the death screen follows.
TEST_F(CompanionTest, WhoCarriesOnWhenASeatedHeroFalls) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool companionTakesOver;
        // Whether the fade starts at the hero's own death. The second player's later fall is
        // checked separately.
        bool deathScreen;
    };
    const std::vector<Case> cases = {
        {"the companion in view", [] {}, true, false},
        {"the second player alive, no companion",
         [&] {
             // The pointer and the state are both changed, because the companion entity itself
             // still sits in save slot 2.
             cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr;
             companion->mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
             cGameChanger::player2_JoinGame(seat2);
             // Moved next to the hero, so distance from the view plays no part in the result.
             second->mMapPosition->set(11.5f, 10.5f, 0);
         },
         false, false},
        {"the second player alive, the companion out of view",
         [&] {
             // Far outside the 20-tile field, and the same x that the refusal test uses for
             // "off-screen".
             companion->mMapPosition->set(200.5f, 10.5f, 0);
             cGameChanger::player2_JoinGame(seat2);
             second->mMapPosition->set(11.5f, 10.5f, 0);
         },
         false, false},
        {"alone, the companion out of view", [&] { companion->mMapPosition->set(200.5f, 10.5f, 0); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Killed through the rule and not by setting mIsDead, so the hand-over of the seat and the
        // fade run as well.
        cGameChanger::death_ForceKill_UsuallyForEnemyOnly(hero, true);
        EXPECT_TRUE(hero->mIsDead);
        EXPECT_EQ(seat1->mCurrentlyControllingEntity, c.companionTakesOver ? companion : hero);
        EXPECT_EQ(cFadeManager::isCurrentlyFadingToBlack(), c.deathScreen);
        if (c.deathScreen) {
            ASSERT_NE(cFadeManager::mAction_OnFadedToBlackComplete, nullptr);
            EXPECT_EQ(cFadeManager::mAction_OnFadedToBlackComplete->mActionIndex,
                      cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE);
        }
        // Reached by the two rows in which the second player joined. Once that player falls too,
        // no seat has a living hero and the fade must start.
        if (cPlayer::m2PlayerModeActive && !c.deathScreen) {
            cGameChanger::death_ForceKill_UsuallyForEnemyOnly(second, true);
            EXPECT_TRUE(cFadeManager::isCurrentlyFadingToBlack()) << "the last seat standing falls";
            cGameChanger::player2_LeaveGame(seat2);
        }
        // Back to the hero on its seat, everyone alive and in view.
        cFadeManager::resetAllForTest();
        // Revives the fallen heroes, so the next row starts with everyone alive.
        cGameChanger::death_RespawnAllPlayerEntities(false, false, nullptr, false, false, false);
        // The first row leaves seat 1 on the companion, so the hero has to take the seat back
        // before the companion's controller is cleared.
        if (seat1->mCurrentlyControllingEntity != hero) hero->player_SetAsCurrentlyControlling(seat1);
        companion->mControlledByPlayer = nullptr;
        companion->mMapPosition->set(12.5f, 10.5f, 0);
        companion->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        cGameSaveManager::mPlayerEntitiesInGameSave_Companion = companion;
        // Reset again after the respawn, so that no fade it may have started shows up in the next
        // row's check.
        cFadeManager::resetAllForTest();
    }
}

} // namespace
