// Named characters with the real rows and the pack's waypoints file: where the schedule puts them after a map load,
// and how they walk their routes off screen, one node a second.
#include "EntityFixture.h"

#include "ambience/cAudioMusicBH.h"
#include "ambience/cSchedule.h"
#include "ambience/cTimeOfDayManager.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBEntityBH.h"
#include "content/DBPOIBH.h"
#include "content/DBWaypointBH.h"
#include "entities/DBCharacter.h"
#include "entities/DBWaypoint.h"
#include "entities/cAIManagerBH.h"
#include "rules/cGameChangerBH.h"
#include "story/DBPOI.h"
#include "support/LogCapture.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {

class NamedCharacterTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        DBWaypoint::resetAllForTest();
        DBCharacter::resetAllForTest();
        characters = std::make_unique<DBCharacterBH>();
        routes = std::make_unique<DBWaypointBH>();
        {
            testsupport::LogCapture log;
            routes->loadDatabase();
            characters->loadDatabase();
            for (auto& l : log.lines)
                loadLog.push_back(l.second);
        }
        ai = std::make_unique<cAIManagerBH>();
        cMapManager::mCurrentMapIndex = 0;
        // In Ashwick, within reach of every resident's home and workplace.
        cCamera::mMapPosition.set(386.5f, 606.5f, 0);
        cGameSettings::MODE_ROGUELIKE = false;
        cTimeOfDayManager::mDayOfWeek = 0;
        cTimeOfDayManager::mHour = 10;
    }
    void TearDown() override {
        for (auto& c : DBCharacter::mData)
            if (c) c->mLinkedPlaceholder = nullptr;
        ai.reset();
        characters.reset();
        routes.reset();
        DBCharacter::resetAllForTest();
        DBWaypoint::resetAllForTest();
        cTimeOfDayManager::mDayOfWeek = 0;
        cTimeOfDayManager::mHour = 10;
        cCamera::mMapPosition.set(0, 0, 0);
        EntityTest::TearDown();
    }
    static void loadMap0() {
        cEntityPlaceholder::container_ClearAll();
        DBCharacter::spawn_CharactersOnMap(0);
        DBCharacter::setCharactersWhereTheyAreSupposedToBeInSchedule();
    }
    static bool at(const cCharacterData* c, const cWaypointNode* n) {
        return n && c->mMapPosition_Current_.mX == n->mX && c->mMapPosition_Current_.mY == n->mY;
    }

    std::unique_ptr<DBCharacterBH> characters;
    std::unique_ptr<DBWaypointBH> routes;
    std::unique_ptr<cAIManagerBH> ai;
    std::vector<std::string> loadLog;
};

TEST_F(NamedCharacterTest, TheTablesLoadWithThePacksRoutesAndPinnedIds) {
    const std::vector<std::string> want = {"Loading waypoints file", "Waypoints loaded!",
                                           "Database Waypoint BH loaded! Total=117",
                                           "Database Character BH loaded! Total=209"};
    EXPECT_EQ(loadLog, want);
    EXPECT_EQ(DBWaypointBH::rAshwick_Jospeth->mIndexInDatabase, 0);
    EXPECT_EQ(DBWaypointBH::rLorwyck_Khennle->mIndexInDatabase, 116);
    for (int i = 0; i < DBWaypoint::mTotal; ++i)
        EXPECT_GE(DBWaypoint::getSafe(i)->mWaypointNodeTotal, 2) << i;
    EXPECT_EQ(DBWaypoint::getSafe(117), nullptr);
    EXPECT_EQ(DBWaypoint::getSafe(120), nullptr);
    // Ids are the order the rows were made, not the order they were filled (the banker after Ghenril).
    EXPECT_EQ(DBCharacterBH::rAshwick_Bluhndihr->mIndexInDatabase, 6);
    EXPECT_EQ(DBCharacterBH::rAshwick_Ghenril->mIndexInDatabase, 7);
    EXPECT_EQ(DBCharacter::getSafe(13), DBCharacterBH::rAshwick_Wolten);
    EXPECT_EQ(DBCharacter::getSafe(14), DBCharacterBH::rFirlun_Rilleno);
    EXPECT_EQ(DBCharacter::getSafe(208), DBCharacterBH::rRogue_Rogihr);
    EXPECT_EQ(DBCharacter::getSafe(209), nullptr) << "an empty slot inside the capacity";
    EXPECT_EQ(DBCharacter::getSafe(260), nullptr);
    EXPECT_EQ(DBCharacter::getFromName("WIZARDESS jimeah"), DBCharacterBH::rAshwick_WizardessJimeah);
    EXPECT_EQ(DBCharacterBH::rAshwick_Bluhndihr->mSubType, DBCharacter::SUBTYPE_BANKER);
    // The override wins; -1 takes the body's type.
    EXPECT_EQ(DBCharacterBH::rAshwick_MediumJohn->mResolvedAIType, cAIManager::AITYPE_NPC_STANDSTILL_TELEPORTBACK);
    EXPECT_EQ(DBCharacterBH::rAshwick_Blonir->mResolvedAIType, cAIManager::AITYPE_NPC_GENERIC_GUARD);
    // Every scheduled route starts at its walker's home.
    const cCharacterData* jospeth = DBCharacterBH::rAshwick_Jospeth;
    EXPECT_FLOAT_EQ(DBWaypointBH::rAshwick_Jospeth->mWaypointNode_First->mX, jospeth->mMapPosition_NewGameDefault.mX);
    EXPECT_FLOAT_EQ(DBWaypointBH::rAshwick_Jospeth->mWaypointNode_First->mY, jospeth->mMapPosition_NewGameDefault.mY);
}

// The schedule's window for the day and hour decides the end of the route the character stands at; the state of the
// place it stands at comes only with a live entity, whose route arrives there.
TEST_F(NamedCharacterTest, AMapLoadPutsCharactersWhereTheirHourSendsThem) {
    struct Case {
        int day, hour;
        cCharacterData** who;
        cWaypointData** route;
        bool atEnd;
        int state;
    };
    using C = DBCharacterBH;
    using W = DBWaypointBH;
    const Case cases[] = {
        {0, 10, &C::rAshwick_Jospeth, &W::rAshwick_Jospeth, true, cSchedule::STATE_ATWORK},
        {0, 17, &C::rAshwick_Jospeth, &W::rAshwick_Jospeth, false, cSchedule::STATE_ATHOME},
        {0, 5, &C::rAshwick_Jospeth, &W::rAshwick_Jospeth, false, cSchedule::STATE_ATHOME},
        // Saturday is Jospeth's day off: the leisure route from 10 to 19.
        {5, 12, &C::rAshwick_Jospeth, &W::rAshwick_Jospeth_DayOffLeisure, true, cSchedule::STATE_ATLEISURE},
        {5, 20, &C::rAshwick_Jospeth, &W::rAshwick_Jospeth_DayOffLeisure, false, cSchedule::STATE_ATHOME},
        // Henroth's leisure window 12-12 never applies.
        {0, 12, &C::rAshwick_Henroth, &W::rAshwick_Henroth_DayOffLeisure, false, cSchedule::STATE_ATHOME},
        {2, 12, &C::rAshwick_Henroth, &W::rAshwick_Henroth, true, cSchedule::STATE_ATWORK},
        {0, 10, &C::rAshwick_Kathein, &W::rAshwick_Kathein, true, cSchedule::STATE_ATLEISURE},
        // Lorwyck's feast maker opens at 10 and closes at 19; Monday is her day off, at leisure from 9 to 18.
        {1, 10, &C::rLorwyck_FeastMaker, &W::rLorwyck_FeastMaker_GoToWork, true, cSchedule::STATE_ATWORK},
        {1, 19, &C::rLorwyck_FeastMaker, &W::rLorwyck_FeastMaker_GoToWork, false, cSchedule::STATE_ATHOME},
        {0, 12, &C::rLorwyck_FeastMaker, &W::rLorwyck_FeastMaker_DayOffLeisure, true, cSchedule::STATE_ATLEISURE},
        // The roguelike hub's smith keeps a Rhunden smith's hours on that smith's route.
        {2, 12, &C::rRhunden_Thenoth, &W::rRhunden_Thenoth_GoToWork, true, cSchedule::STATE_ATWORK},
    };
    for (const Case& k : cases) {
        cTimeOfDayManager::mDayOfWeek = k.day;
        cTimeOfDayManager::mHour = k.hour;
        DBCharacter::resetToEmpty_ForNewGame_();
        cCharacterData* c = *k.who;
        // A state no case arrives at, to see whether the placement touched it.
        c->mScheduleState_Current = cSchedule::STATE_SLEEPING;
        loadMap0();
        const cWaypointData* w = *k.route;
        const cWaypointNode* n = k.atEnd ? w->mWaypointNode_Last : w->mWaypointNode_First;
        EXPECT_TRUE(at(c, n)) << c->mName << " day " << k.day << " hour " << k.hour;
        ASSERT_NE(c->mLinkedPlaceholder, nullptr);
        EXPECT_EQ(c->mLinkedPlaceholder->mMapPosition.mX, n->mX);
        EXPECT_TRUE(c->mLinkedPlaceholder->mMapPosition_FromMapLoad.isSameAs(c->mMapPosition_NewGameDefault));
        EXPECT_TRUE(c->mMapPosition_WanderAroundThisAnchoredPosition.isSameAs(c->mMapPosition_Current_));
        EXPECT_EQ(c->mScheduleState_Current, cSchedule::STATE_SLEEPING)
            << c->mName << " hour " << k.hour << ": without a live entity no route arrives";
        // Live, with a route follower of its own: its route arrives at once, and the arrival sets the state.
        cEntity* e = spawnFor(c->mLinkedPlaceholder);
        ASSERT_EQ(c->mLinkedPlaceholder->mLinkedEntity, e);
        e->waypoint_Get();
        DBCharacter::setCharactersWhereTheyAreSupposedToBeInSchedule();
        EXPECT_EQ(c->mScheduleState_Current, k.state) << c->mName << " hour " << k.hour;
        EXPECT_EQ(e->mMapPosition->mX, n->mX);
        EXPECT_EQ(e->mMapPosition->mY, n->mY);
        EXPECT_TRUE(e->mWaypoint_Following->isSameAs_Schedule(w, k.atEnd));
        cEntity::container_ClearAll_ExceptPlayers();
    }
    // Flein ignores the schedule just built and stays at home, and the rows after Flein are placed as usual.
    EXPECT_TRUE(DBCharacterBH::rAshwick_Flein->mMapPosition_Current_.isSameAs(
        DBCharacterBH::rAshwick_Flein->mMapPosition_NewGameDefault));
}

TEST_F(NamedCharacterTest, ADeadCharacterGetsNoPlaceholderAndTheRoguelikeModeSpawnsOnlyOnItsHub) {
    DBCharacterBH::rAshwick_Foddy->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    DBCharacterBH::rAshwick_Henroth->mEntityState_Current = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
    loadMap0();
    EXPECT_EQ(DBCharacterBH::rAshwick_Foddy->mLinkedPlaceholder, nullptr);
    ASSERT_NE(DBCharacterBH::rAshwick_Henroth->mLinkedPlaceholder, nullptr);
    EXPECT_EQ(DBCharacterBH::rAshwick_Henroth->mLinkedPlaceholder->mCurrentState,
              cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED);
    cGameSettings::MODE_ROGUELIKE = true;
    loadMap0();
    EXPECT_EQ(DBCharacterBH::rAshwick_Jospeth->mLinkedPlaceholder, nullptr);
    EXPECT_EQ(cEntityPlaceholder::mStaticArrayTotal, 0);
    cGameSettings::MODE_ROGUELIKE = false;
}

// In the end game the characters the game layer names spawn as the ghost body; the others keep their own.
TEST_F(NamedCharacterTest, EndGameGhostsSpawnAsTheGhostBody) {
    ASSERT_NE(DBEntityBH::de_Ghost_Vazi, nullptr);
    for (bool ghosts : {false, true}) {
        SCOPED_TRACE(ghosts);
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = ghosts;
        loadMap0();
        const cCharacterData* jospeth = DBCharacterBH::rAshwick_Jospeth;
        ASSERT_NE(jospeth->mLinkedPlaceholder, nullptr);
        EXPECT_EQ(jospeth->mLinkedPlaceholder->mEntityData, ghosts ? DBEntityBH::de_Ghost_Vazi : jospeth->mEntityData);
    }
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
}

// The Ashwick residents belong to the Ashwick settlement once the place table has loaded before them.
TEST_F(NamedCharacterTest, AshwickResidentsBelongToTheirSettlement) {
    EXPECT_EQ(DBCharacterBH::rAshwick_Jospeth->mBelongsToRegion, nullptr) << "no place table in this fixture";
    DBCharacter::resetAllForTest();
    DBPOI::resetAllForTest();
    DBPOIBH::resetNamedRowsForTest();
    cAudioMusicBH::init();
    auto places = std::make_unique<DBPOIBH>();
    places->loadDatabase();
    characters = std::make_unique<DBCharacterBH>();
    characters->loadDatabase();
    ASSERT_NE(DBPOIBH::rSettlement_Ashwick, nullptr);
    for (const cCharacterData* c :
         {DBCharacterBH::rAshwick_Jospeth, DBCharacterBH::rAshwick_Bluhndihr, DBCharacterBH::rAshwick_Wolten})
        EXPECT_EQ(c->mBelongsToRegion, DBPOIBH::rSettlement_Ashwick) << c->mName;
    characters.reset();
    DBCharacter::resetAllForTest();
    places.reset();
    DBPOI::resetAllForTest();
    DBPOIBH::resetNamedRowsForTest();
    cAudioMusicBH::resetAllForTest();
}

// Off screen a character jumps to the next node once a second; at the end the route completes and the state and the
// wander anchor follow the end reached.
TEST_F(NamedCharacterTest, OffScreenACharacterWalksItsRouteOneNodeASecond) {
    cCharacterData* c = DBCharacterBH::rAshwick_Jospeth;
    loadMap0();
    const cWaypointData* w = DBWaypointBH::rAshwick_Jospeth;
    ASSERT_TRUE(at(c, w->mWaypointNode_Last));
    // Closing time: the walk home starts from the node nearest to the character, the last one.
    cTimeOfDayManager::mHour = 17;
    const int nodes = w->mWaypointNodeTotal;
    for (int k = 0; k < 3; ++k) {
        c->updateManual_1000msUniversalTime();
        EXPECT_TRUE(at(c, w->mWaypointNodes[size_t(nodes - 1 - k)].get())) << k;
        EXPECT_EQ(c->mScheduleState_Current, cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_HOME);
    }
    EXPECT_TRUE(c->mLinkedPlaceholder->mMapPosition.isSameAs(c->mMapPosition_Current_));
    // The camera far away: more than 100 tiles and nothing moves.
    cCamera::mMapPosition.set(200.5f, 400.5f, 0);
    const cMapPosition before = c->mMapPosition_Current_;
    c->updateManual_1000msUniversalTime();
    EXPECT_TRUE(c->mMapPosition_Current_.isSameAs(before));
    // The camera goes along (a route is longer than the 100 tiles a character is moved within).
    for (int k = 0; k < nodes; ++k) {
        cCamera::mMapPosition.set(c->mMapPosition_Current_);
        c->updateManual_1000msUniversalTime();
    }
    EXPECT_TRUE(at(c, w->mWaypointNode_First));
    EXPECT_EQ(c->mScheduleState_Current, cSchedule::STATE_ATHOME);
    EXPECT_TRUE(c->mMapPosition_WanderAroundThisAnchoredPosition.isSameAs(c->mMapPosition_NewGameDefault));
}

} // namespace
