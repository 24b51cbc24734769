// A named character walking its schedule route on screen: node by node with short walks, the states on the way and
// at the end, and the teleport onto a node it cannot reach.
#include "EntityFixture.h"
#include "GridFixture.h"

#include "ambience/cSchedule.h"
#include "ambience/cTimeOfDayManager.h"
#include "entities/DBCharacter.h"
#include "entities/DBWaypoint.h"
#include "entities/cAIManagerBH.h"
#include "entities/cCharacterData.h"

namespace {

class RouteWalkTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        GridFixture::draw(std::vector<std::string>(20, std::string(30, '.')));
        DBWaypoint::resetAllForTest();
        DBCharacter::resetAllForTest();
        DBWaypoint::setArraySize(4);
        DBWaypoint::cr(0, 0, route, DBWaypoint::BASETYPE_GENERIC, "", cSchedule::STATE_ATHOME, cSchedule::STATE_ATWORK,
                       cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_HOME, cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_WORK,
                       nullptr, nullptr, {});
        // Home at (3, 5), along y = 5 to (12, 5), then down to (12, 9).
        const int nodes[][2] = {{3, 5}, {6, 5}, {9, 5}, {12, 5}, {12, 9}};
        for (auto [x, y] : nodes) {
            cWaypointNode* n = route->getNext_ForLoading();
            n->mX = x + 0.5f;
            n->mY = y + 0.5f;
        }
        route->mWaypointNode_First = route->mWaypointNodes.front().get();
        route->mWaypointNode_Last = route->mWaypointNodes.back().get();
        walker = DBCharacter::cr("");
        DBCharacter::cr(walker, "Walker", DBEntityBH::de_Human_Village, DBCharacter::BASETYPE_NPC_GENERIC, 0, 3, 5, -1,
                        nullptr, "", true, cSchedule::STATE_NORMAL, nullptr, -1, {});
        walker->mSchedule = std::make_unique<cSchedule>(std::make_shared<cScheduleHour>(8, 18, route, true),
                                                        std::make_shared<cScheduleHour>(route, false));
        cTimeOfDayManager::mDayOfWeek = 0;
        cTimeOfDayManager::mHour = 6;
        cEntityPlaceholder* p = placeholder(DBEntityBH::de_Human_Village, 3.5f, 5.5f);
        p->mCharacterData = walker;
        walker->mLinkedPlaceholder = p;
        e = spawnFor(p);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    }
    void TearDown() override {
        walker->mLinkedPlaceholder = nullptr;
        DBCharacter::resetAllForTest();
        DBWaypoint::resetAllForTest();
        cTimeOfDayManager::mHour = 10;
        EntityTest::TearDown();
    }
    static void frame() { pf::App::runFrame(1.0f / 60.0f); }
    // Frames until the walker's state is the one wanted, at most the given seconds; the seconds it took.
    float runUntilState(int stateIn, float maxSeconds) {
        for (int f = 0; f < int(maxSeconds * 60); ++f) {
            frame();
            if (walker->mScheduleState_Current == stateIn) return f / 60.0f;
        }
        return -1;
    }

    cAIManagerBH ai;
    cWaypointData* route = nullptr;
    cCharacterData* walker = nullptr;
    cEntity* e = nullptr;
};

TEST_F(RouteWalkTest, AtOpeningTimeTheCharacterWalksItsRouteNodeByNodeToWork) {
    // Before opening time the character is home and stays there.
    for (int f = 0; f < 60; ++f)
        frame();
    EXPECT_TRUE(e->mMapPosition->isInRange(3.5f, 5.5f, 0.5f, 0.5f));
    EXPECT_EQ(walker->mScheduleState_Current, cSchedule::STATE_ATHOME);
    cTimeOfDayManager::mHour = 8;
    for (int f = 0; f < 3; ++f)
        frame();
    EXPECT_EQ(walker->mScheduleState_Current, cSchedule::STATE_WALKING_WAYPOINT_TOWARDS_WORK);
    int frames = 0;
    // 13 tiles at the schedule's speed of 0.45 tiles a second, with the short waits between walks.
    // Passing the third node on the way.
    bool passedMiddle = false;
    for (; frames < 60 * 60 && walker->mScheduleState_Current != cSchedule::STATE_ATWORK; ++frames) {
        frame();
        passedMiddle = passedMiddle || e->mMapPosition->isInRange(9.5f, 5.5f, 0.3f, 0.3f);
    }
    EXPECT_TRUE(passedMiddle);
    EXPECT_LT(frames, 40 * 60);
    ASSERT_EQ(walker->mScheduleState_Current, cSchedule::STATE_ATWORK);
    EXPECT_TRUE(e->mMapPosition->isInRange(12.5f, 9.5f, 0.3f, 0.3f));
    EXPECT_TRUE(walker->mMapPosition_WanderAroundThisAnchoredPosition.isSameAs(cMapPosition(12.5f, 9.5f, 0)));
    EXPECT_TRUE(walker->mMapPosition_Current_.isInRange(12.5f, 9.5f, 0.3f, 0.3f)) << "the record follows the walk";
    // Closing time: back home the other way.
    cTimeOfDayManager::mHour = 18;
    EXPECT_GE(runUntilState(cSchedule::STATE_ATHOME, 60), 0);
    EXPECT_TRUE(e->mMapPosition->isInRange(3.5f, 5.5f, 0.3f, 0.3f));
}

TEST_F(RouteWalkTest, ANodeThatCannotBeReachedInSixWalksIsTeleportedOnto) {
    // Rooted to the spot: every walk runs out of time.
    e->mScale_MovementSpeedMult = 0;
    cTimeOfDayManager::mHour = 8;
    // The first node is home, reached at once; the second cannot be walked to.
    frame();
    float seconds = 0;
    while (!e->mMapPosition->isInRange(6.5f, 5.5f, 0.01f, 0.01f) && seconds < 20) {
        frame();
        seconds += 1.0f / 60.0f;
    }
    EXPECT_TRUE(e->mMapPosition->isInRange(6.5f, 5.5f, 0.01f, 0.01f));
    // Six walks of 1.5 seconds, the sixth attempt being the teleport.
    EXPECT_GT(seconds, 5 * 1.5f - 0.2f);
    EXPECT_LT(seconds, 6 * 1.5f + 0.5f);
    EXPECT_TRUE(walker->mMapPosition_Current_.isSameAs(*e->mMapPosition));
}

} // namespace

namespace {

// A story route set over the schedule wins until it completes; the schedule's route then starts again from the node
// nearest to the character.
TEST_F(RouteWalkTest, AnOverrideRouteWinsUntilItCompletesAndTheScheduleRouteResumesFromTheNearestNode) {
    cWaypointData* story = nullptr;
    DBWaypoint::cr(1, 0, story, DBWaypoint::BASETYPE_GENERIC, "", cSchedule::STATE_ATHOME, cSchedule::STATE_ATLEISURE,
                   5, 8, nullptr, nullptr, {});
    for (auto [x, y] : {std::pair{3, 5}, std::pair{3, 8}}) {
        cWaypointNode* n = story->getNext_ForLoading();
        n->mX = x + 0.5f;
        n->mY = y + 0.5f;
    }
    story->mWaypointNode_First = story->mWaypointNodes.front().get();
    story->mWaypointNode_Last = story->mWaypointNodes.back().get();

    cTimeOfDayManager::mHour = 8;
    for (int f = 0; f < 120; ++f)
        frame();
    cWaypointCurrentlyFollowing* w = walker->GetWaypointCurrentlyFollowing(false);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->mCurrent_ResolvedFromSchedule->mNode_HeadingTowards, nullptr);
    w->setWaypoint(w->mCurrent_Override, story, true, 0.45f, false, 0, true);
    EXPECT_EQ(w->mCurrent_ResolvedFromSchedule->mNode_HeadingTowards, nullptr) << "the schedule route starts over";
    EXPECT_EQ(w->resolveSub(), w->mCurrent_Override.get());
    EXPECT_GE(runUntilState(cSchedule::STATE_ATLEISURE, 30), 0) << "the story route's end state";
    EXPECT_TRUE(e->mMapPosition->isInRange(3.5f, 8.5f, 0.3f, 0.3f));
    EXPECT_EQ(w->mCurrent_Override, nullptr) << "a completed override is cleared";
    EXPECT_EQ(w->resolveSub(), w->mCurrent_ResolvedFromSchedule.get());
    // The same hour: the schedule route is not set again, it goes on from the node nearest to (3, 8): home.
    for (int f = 0; f < 3; ++f)
        frame();
    ASSERT_NE(w->mCurrent_ResolvedFromSchedule->mNode_HeadingTowards, nullptr);
    EXPECT_LE(w->mCurrent_ResolvedFromSchedule->mNode_HeadingTowards->mIndexInArray, 1);
    EXPECT_GE(runUntilState(cSchedule::STATE_ATWORK, 60), 0);
}

} // namespace

// A respawn lets go of the route the entity was walking itself (a story walk): it is no longer led, and the next
// route it is given starts from a follower of its own with no route left over.
TEST_F(RouteWalkTest, ARespawnDropsTheEntitysOwnRouteAndTheNextFollowerStartsEmpty) {
    cWaypointCurrentlyFollowing* own = e->waypoint_Get();
    ASSERT_NE(own, nullptr);
    own->setWaypoint(own->mCurrent_Override, route, true, 0.45f, true, 0, false);
    ASSERT_TRUE(e->waypoint_HasOverride());
    e->resetFromRespawn(1.0f);
    EXPECT_EQ(e->mWaypoint_Following, nullptr);
    EXPECT_FALSE(e->waypoint_HasOverride());
    cWaypointCurrentlyFollowing* fresh = e->waypoint_Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->mCurrent_Override, nullptr);
    EXPECT_FALSE(e->waypoint_HasOverride());
}
