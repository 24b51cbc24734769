// Entering a game read back from its save bytes, with every table loaded as the splash loads them and the real
// presenter: the characters come in with their own statistics, the seat steers whom it steered, the companion
// shows in the states that keep it on the map, and the party comes back with its leader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../saves/SaveWorld.h"
#include "../world/PresenterSetUp.h"
#include "app/api/cAppStatus.h"
#include "app/cAppState_Game.h"
#include "app/cAppState_Splash.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "entities/cCreatureParty.h"
#include "rules/cGameChanger.h"
#include "saves/cNewGameManagerBH.h"
#include "world/cMapManager.h"

namespace {
using savesfixture::SaveWorld;

class EnterLoadedGame : public ::testing::Test {
protected:
    SaveWorld world;

    void SetUp() override {
        cAppStatus::mHasSplashBeenInit = true;
        dropLiveMapObjectsForTest();
        startPresenterForTest();
        SaveWorld::newGame();
    }
    void TearDown() override { cCore::mAppState_QuickBool_IsInGame = false; }
    static cEntity* hero() { return SaveWorld::player(0); }
    static cEntity* companion() { return SaveWorld::player(2); }
    // The game as it stands now, saved, then a fresh new game replaced by the saved one, as the menu loads a slot.
    static void saveAndLoad() {
        const std::vector<uint8_t> saved = SaveWorld::bytes();
        SaveWorld::newGame();
        ASSERT_TRUE(SaveWorld::loadBytes(saved));
    }
    static void enter() {
        pf::Object* o = pf::Object::create("AppState_Game");
        o->addComponent<cAppState_Game>()->init_StartAndLoadNowEverythingIsReady();
    }
    static cEntity* steered() { return cPlayer::getMainPlayer()->mCurrentlyControllingEntity; }
};

} // namespace

// A level-30 hero with trained attributes comes back with the maximum health, mana and attack a recalculation
// gives, not with those of the fresh spawn the loader filled in.
TEST_F(EnterLoadedGame, TheLoadedHeroHasTheStatisticsOfAFreshRecalculation) {
    const float freshTHP = hero()->mStatTHP;
    hero()->mPlayerData->mLevel = 30;
    hero()->mPlayerData->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_END] = 60;
    hero()->mPlayerData->mAttribute_ManuallyAdded[cGameSettings::ATTRIBUTE_STR] = 40;
    saveAndLoad();
    enter();
    ASSERT_EQ(steered(), hero());
    const float enteredTHP = hero()->mStatTHP;
    const float enteredTMP = hero()->mPlayerData->mStatTMP;
    EXPECT_GT(enteredTHP, freshTHP * 2) << "the level and attributes count";
    hero()->recalc_Entity(false);
    EXPECT_FLOAT_EQ(enteredTHP, hero()->mStatTHP);
    EXPECT_FLOAT_EQ(enteredTMP, hero()->mPlayerData->mStatTMP);
}

// The saved "seat steers the companion" flag and a fallen hero both hand the seat to the companion, unless it has
// not been met yet.
TEST_F(EnterLoadedGame, TheSeatSteersTheCompanionWhenItDidOrWhenTheHeroLiesDead) {
    struct Case {
        const char* what;
        int32_t companionState;
        bool steeringCompanion, heroDead, wantCompanion;
    };
    const Case cases[] = {
        {"steered the companion", cPlayerData::STATE_ACTIVE_IN_PARTY, true, false, true},
        {"steered a waiting companion", cPlayerData::STATE_WAITING_ON_MAP, true, false, true},
        {"the companion not met yet", cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET, true, false, false},
        {"the hero lies dead", cPlayerData::STATE_ACTIVE_IN_PARTY, false, true, true},
        {"dead, the companion only waiting", cPlayerData::STATE_WAITING_ON_MAP, false, true, false},
        {"nothing asks for it", cPlayerData::STATE_ACTIVE_IN_PARTY, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveWorld::newGame();
        companion()->mMapPosition->set(hero()->mMapPosition->mX + 1, hero()->mMapPosition->mY, 0);
        companion()->mPlayerData->mPlayerState = c.companionState;
        cPlayer::getMainPlayer()->setCurrentlyControllingEntity(c.steeringCompanion ? companion() : hero(), false);
        hero()->mIsDead = c.heroDead;
        if (c.heroDead) hero()->mStatHP_ = 0;
        saveAndLoad();
        if (c.heroDead) hero()->mIsDead = true;
        enter();
        EXPECT_EQ(steered(), c.wantCompanion ? companion() : hero());
        if (c.wantCompanion) {
            EXPECT_EQ(companion()->mPlayerData->mPlayerState, cPlayerData::STATE_ACTIVE_IN_PARTY);
        }
    }
}

// The presenter's entity pass brings back a player character left inactive exactly in the states that keep it
// on the map: in the party, waiting, and waiting to be met (the new game's locked companion).
TEST_F(EnterLoadedGame, ThePresenterShowsACompanionInTheStatesThatKeepItOnTheMap) {
    enter();
    const bool want[] = {false, true, false, true, true};
    for (int32_t state = 0; state <= 4; ++state) {
        SCOPED_TRACE(state);
        cEntity* c = companion();
        c->setActive(false);
        c->mMapPosition->set(hero()->mMapPosition->mX + 1, hero()->mMapPosition->mY, cMapManager::mCurrentMapIndex);
        c->mPlayerData->mPlayerState = state;
        cMapPresenter::entity_SpawnAllNearby();
        EXPECT_EQ(c->mIsActive, want[state]);
        if (want[state]) {
            EXPECT_FLOAT_EQ(c->mStatTHP, [&] {
                c->recalc_Entity(false);
                return c->mStatTHP;
            }()) << "recalculated as it came back";
        }
    }
}

// The new game's locked companion waits at its own spot on map 0 and is live once the hero stands near it.
TEST_F(EnterLoadedGame, TheNewGamesCompanionIsLiveWhereItWaits) {
    const cMapPosition& at = cNewGameManagerBH::NEWGAME_COMPANION_STARTINGPOSITION;
    ASSERT_EQ(companion()->mPlayerData->mPlayerState, cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET);
    hero()->mMapPosition->set(at.mX - 2, at.mY, at.mMapIndex);
    hero()->mPlayerData->mSpawnPosition.set(*hero()->mMapPosition);
    saveAndLoad();
    enter();
    EXPECT_TRUE(companion()->mIsActive);
    EXPECT_FLOAT_EQ(companion()->mMapPosition->mX, at.mX);
    EXPECT_FLOAT_EQ(companion()->mMapPosition->mY, at.mY);
}

// Party creatures read from the save come in hidden; entering the game shows the living ones recalculated and
// leaves a member without health lying dead.
TEST_F(EnterLoadedGame, ThePartyComesBackWithItsLeader) {
    for (const char* name : {"Alive", "Fallen"}) {
        auto c = std::make_unique<cCreatureParty>(nullptr);
        c->mEntityData = DBEntityBH::de_Rat_S;
        c->mFaction = DBFactionBH::rCreatureSameTeam;
        c->mName = name;
        c->mLevel = 3;
        c->mStatHP_Stored = 20.0f;
        c->mCreatureParty_BelongToPartyLeader = hero();
        cCreatureParty* kept = hero()->mPlayerData->creatureParty_Adopt(std::move(c));
        hero()->mPlayerData->creatureParty_Storage_Add(kept);
        ASSERT_TRUE(cGameChanger::creatureParty_RequestAddToParty(kept, false));
    }
    hero()->mPlayerData->creatureParty_GetSafe(1)->mStatHP_ = 0;
    saveAndLoad();
    cPlayerData* pd = hero()->mPlayerData;
    ASSERT_EQ(pd->mCreatureParty_EntityList_Total, 2);
    enter();
    cEntity* alive = pd->creatureParty_GetSafe(0);
    cEntity* fallen = pd->creatureParty_GetSafe(1);
    EXPECT_EQ(alive->object()->localScale(), (pf::Vec2{1, 1}));
    EXPECT_FALSE(alive->mIsDead);
    EXPECT_GT(alive->mStatTHP, 10.0f) << "recalculated from its record";
    EXPECT_TRUE(fallen->mIsDead);
    EXPECT_EQ(fallen->mCreaturePartyData->mEntityState_Current, cCreatureParty::STATE_DEAD_BUTCANBEREVIVED);
    EXPECT_FALSE(alive->mCreaturePartyData->mTemporariliyNotInGame);
    EXPECT_EQ(alive->object()->parent(), cMapPresenter::mParentNode_Entity);
}
