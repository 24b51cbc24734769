// Minecarts on small track fixtures drawn on the real grid, with a real hero whose skeleton raises the riding events,
// and the camel mount through the same events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/api/cAppStatus.h"
#include "app/cAppState_Splash.h"
#include "content/DBCharacterBH.h"
#include "content/DBFactionBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBMountBH.h"
#include "content/DBSwitchBH.h"
#include "core/cGameSettings.h"
#include "entities/EntityFixture.h"
#include "entities/GridFixture.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"
#include "input/cInputManager.h"
#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/Random.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"
#include "support/LogCapture.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cMapObject.h"
#include "world/cMapObjectPlaceholder.h"

namespace {

using Ext = cEntityExtension_Mount;
using GC = cGameChanger;

class MinecartTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ground();
        mounts.loadDatabase();
        cPlayer::staticContainer_Init();
        seat = cPlayer::mMainPlayer;
        hero = cEntity::container_SpawnNew_AsPlayer(seat);
        hero->initFromNewData(nullptr, true, false);
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = hero;
        cartObject = pf::Object::create("cart");
        cart = cartObject->addComponent<cMapObject>();
        cart->mMapObjectData = DBMapObjectBH::rMinecart_H;
        cart->mLinkedPlaceholder = &cartPlace;
        cart->mMapPosition = &cartPlace.mMapPosition;
        pf::Random::global().seed(20);
    }
    void TearDown() override {
        if (hero) hero->mountExtension_Delete();
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        EntityTest::TearDown();
    }
    // 20 x 12 tiles of open ground without track; each case lays its own.
    static void ground() {
        respack::loadWorldTablesForTools();
        cMapManager::init();
        GridFixture::draw(std::vector<std::string>(12, std::string(20, '.')));
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 12; ++y) {
                cTile* t = cMapManager::getTile(x, y);
                t->mIsMinecartTrack = false;
                t->mIsThereAGateHere_OpenOrClosed = false;
            }
    }
    static void trackAt(int x, int y) { cMapManager::getTile(x, y)->mIsMinecartTrack = true; }
    static void trackRow(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            trackAt(x, y);
    }
    static void wallAt(int x, int y) {
        cMapManager::getTile(x, y)->mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
    }
    static void closedGateAt(int x, int y) {
        cTile* t = cMapManager::getTile(x, y);
        t->mIsThereAGateHere_OpenOrClosed = true;
        t->mBakedCollisionType_Final = DBTerrain::COLLISION_WALL;
    }
    void place(cEntity* e, float x, float y) {
        e->mMapPosition->set(x, y, 0);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    }
    void cartAt(int x, int y) {
        cartPlace.mMapPosition.set(x + 0.5f, y + 0.5f, 0);
        cartObject->setPosition(cartPlace.mMapPosition.getOrmetPosition());
    }
    // The rider already sits in the cart at its tile (what the entering jump ends with).
    void seatInCart(int x, int y) {
        cartAt(x, y);
        place(hero, x + 0.5f, y + 0.5f);
        hero->mountExtension_Get()->setMount_MapObject(cart, true);
        hero->mExtension_Mount->mState = Ext::MOUNTSTATE_ACTIVE;
    }
    pf::Vec2 dir() const { return hero->mExtension_Mount->mMinecart_Direction; }
    // Frames of the real loop; the camera's pass keeps the cart with its rider.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pf::App::runFrame(1.0f / 60.0f);
            cCamera::followTarget_KeepRideWithRider(hero);
        }
    }
    // Until the rider is off and clear of the cart, or the frames run out.
    void rideToTheEnd(int maxFrames) {
        for (int i = 0; i < maxFrames && hero->mExtension_Mount; ++i)
            frames(1);
        frames(150);
    }

    DBMountBH mounts;
    cPlayer* seat = nullptr;
    cEntity* hero = nullptr;
    pf::Object* cartObject = nullptr;
    cMapObject* cart = nullptr;
    cMapObjectPlaceholder cartPlace;
};

} // namespace

TEST_F(MinecartTest, ACartAtATrackEndStartsTheOnlyWayAndAStraightEitherWayEvenly) {
    trackRow(3, 8, 5);
    seatInCart(3, 5);
    ASSERT_TRUE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
    EXPECT_EQ(dir(), (pf::Vec2{1, 0}));
    EXPECT_EQ(hero->mExtension_Automove->mType, cEntityExtension_Automove::TYPE_MINECART);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mSpeedMult, 1.356f);
    EXPECT_EQ(hero->mExtension_Automove->mTargetPositionOrDirection, cMapPosition(4.5f, 5.5f, 0).getOrmetPosition());
    // In the middle of the straight the draw decides: west exactly when the random test is true.
    int west = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        seatInCart(5, 5);
        pf::Random::global().seed(seed);
        ASSERT_TRUE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
        pf::Random::global().seed(seed);
        const bool wantWest = cUtil::randomBool();
        EXPECT_EQ(dir(), (wantWest ? pf::Vec2{-1, 0} : pf::Vec2{1, 0})) << seed;
        west += dir().x < 0;
    }
    EXPECT_GT(west, 10);
    EXPECT_LT(west, 30);
    // A rider without a cart resolves nothing.
    hero->mountExtension_Delete();
    EXPECT_FALSE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
}

TEST_F(MinecartTest, TheNextTileGoesStraightWhenItCanAndTurnsNorthFirstAtATJunction) {
    struct Case {
        const char* name;
        pf::Vec2 moving;
        std::vector<std::pair<int, int>> track; // around the cart at (10, 6)
        pf::Vec2 want;
    };
    const std::vector<Case> cases = {
        {"east, straight on", {1, 0}, {{11, 6}, {10, 5}, {10, 7}}, {1, 0}},
        {"east, T-junction", {1, 0}, {{10, 5}, {10, 7}}, {0, -1}},
        {"east, only south", {1, 0}, {{10, 7}, {9, 6}}, {0, 1}},
        {"west, never back east", {-1, 0}, {{11, 6}, {10, 7}}, {0, 1}},
        {"north, straight on", {0, -1}, {{10, 5}, {9, 6}}, {0, -1}},
        {"north, west before east", {0, -1}, {{9, 6}, {11, 6}}, {-1, 0}},
        {"south, east when west is missing", {0, 1}, {{11, 6}, {10, 5}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ground();
        for (auto [x, y] : c.track)
            trackAt(x, y);
        trackAt(10, 6);
        seatInCart(10, 6);
        hero->mExtension_Mount->mMinecart_Direction = c.moving;
        hero->automove_Get(true)->set(hero, cEntityExtension_Automove::TYPE_MINECART, hero->getPosition(), 1.356f, 1);
        ASSERT_TRUE(GC::mount_MinecartHelper_ResolveNextTarget(hero));
        EXPECT_EQ(dir(), c.want);
        const cMapPosition next(10.5f + c.want.x, 6.5f + c.want.y, 0);
        EXPECT_EQ(hero->mExtension_Automove->mTargetPositionOrDirection, next.getOrmetPosition());
        EXPECT_FLOAT_EQ(hero->mExtension_Automove->mTimeLeft, 1);
        hero->mountExtension_Delete();
    }
}

TEST_F(MinecartTest, AnIsolatedTileEndsAtOnceAndTheRiderLandsSouthThenEastThenWest) {
    struct Case {
        std::vector<std::pair<int, int>> walls;
        std::pair<int, int> landing;
    };
    const std::vector<Case> cases = {
        {{}, {10, 7}},
        {{{10, 7}}, {11, 6}},
        {{{10, 7}, {11, 6}}, {9, 6}},
        {{{10, 7}, {11, 6}, {9, 6}}, {10, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landing.first * 100 + c.landing.second);
        ground();
        for (auto [x, y] : c.walls)
            wallAt(x, y);
        trackAt(10, 6);
        seatInCart(10, 6);
        ASSERT_TRUE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
        EXPECT_EQ(dir(), (pf::Vec2{0, 0}));
        // The first arrival finds no way on: the rider gets off and walks to the landing tile.
        EXPECT_FALSE(GC::mount_MinecartHelper_ResolveNextTarget(hero));
        ASSERT_NE(hero->mExtension_Mount, nullptr);
        EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_EXITING);
        ASSERT_NE(hero->mExtension_Automove, nullptr);
        EXPECT_EQ(hero->mExtension_Automove->mType, cEntityExtension_Automove::TYPE_WALKTO);
        const cMapPosition landing(c.landing.first + 0.5f, c.landing.second + 0.5f, 0);
        EXPECT_EQ(hero->mExtension_Automove->mTargetPositionOrDirection, landing.getOrmetPosition());
        GC::mount_RequestExit_EntityFinishedExitng(hero);
        EXPECT_EQ(hero->mExtension_Mount, nullptr);
    }
}

TEST_F(MinecartTest, ARideGetsInByTheRigEventsRunsTheTrackAndClimbsOutAtItsEnd) {
    trackRow(3, 9, 5);
    cartAt(3, 5);
    place(hero, 3.5f, 6.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(hero, cart, true));
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ENTERING);
    EXPECT_EQ(cart->mMount_BeingRiddenByEntity, hero);
    EXPECT_FALSE(hero->mCollider->enabled()) << "the rider sits inside the cart";
    EXPECT_EQ(cMapManager::getTile(3, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_NORMAL_GROUND);
    EXPECT_FALSE(GC::mount_RequestEnter(hero, cart, true)) << "already riding";
    // The entering jump ends with "enter_mount_end": the cart starts east, the only way.
    frames(50);
    ASSERT_NE(hero->mExtension_Mount, nullptr);
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    EXPECT_EQ(dir(), (pf::Vec2{1, 0}));
    rideToTheEnd(600);
    // Off at the far end, stepping east off the last track tile (the step ends with the exit clip); the cart is parked
    // there, a wall again.
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
    EXPECT_TRUE(hero->mCollider->enabled());
    EXPECT_EQ(cart->mMount_BeingRiddenByEntity, nullptr);
    EXPECT_EQ(static_cast<int>(cartPlace.mMapPosition.mX), 9);
    EXPECT_EQ(cMapManager::getTile(9, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL);
    EXPECT_GT(hero->mMapPosition->mX, 9.7f);
    EXPECT_LT(hero->mMapPosition->mX, 10.6f);
    EXPECT_NEAR(hero->mMapPosition->mY, 5.5f, 0.3f);
}

TEST_F(MinecartTest, ACartStopsBeforeAClosedGateAndTurnsThroughACorner) {
    // East along y 5, round the corner south at x 12, down to a closed gate at y 9.
    trackRow(3, 12, 5);
    for (int y = 6; y <= 10; ++y)
        trackAt(12, y);
    closedGateAt(12, 9);
    seatInCart(3, 5);
    ASSERT_TRUE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
    rideToTheEnd(900);
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
    EXPECT_EQ(static_cast<int>(cartPlace.mMapPosition.mX), 12);
    EXPECT_EQ(static_cast<int>(cartPlace.mMapPosition.mY), 8) << "the tile before the gate";
    // Moving south, the landing tile south is the gate (a wall): the rider steps east.
    EXPECT_GT(hero->mMapPosition->mX, 12.7f);
    EXPECT_NEAR(hero->mMapPosition->mY, 8.5f, 0.3f);
}

// The ridden cart runs over a hostile rat (it turns on the rider and loses about 500) and breaks an obstacle only a
// cart can break, toggling its switch so it stays gone; nothing happens without a rider or to a friend.
TEST_F(MinecartTest, ARiddenCartHitsARatOnTheTrackAndBreaksTheObstacle) {
    DBFactionBH factions;
    factions.loadDatabase();
    bodies->loadDatabase();
    DBSwitchBH switches;
    switches.loadDatabase();
    hero->mEntityData = DBEntityBH::de_Player_0;
    cEntityPlaceholder* ratPlace = placeholder(DBEntityBH::de_Rat_S, 6.5f, 5.5f, 2000);
    cEntity* rat = spawnFor(ratPlace);
    ASSERT_NE(rat->mCollider, nullptr);
    const float full = rat->mStatHP_;
    cart->mIsActive = true;

    cart->onCollisionEnter(rat->mCollider);
    EXPECT_FLOAT_EQ(rat->mStatHP_, full) << "an empty cart is only a cart";
    seatInCart(5, 5);
    cart->onCollisionEnter(hero->mCollider);
    EXPECT_TRUE(hero->isOK(true)) << "never its own rider";
    cart->onCollisionEnter(rat->mCollider);
    EXPECT_GE(full - rat->mStatHP_, 450.0f);
    EXPECT_LE(full - rat->mStatHP_, 550.0f);
    EXPECT_EQ(rat->mAI_CombatTarget, hero);

    const int switchIndex = 5;
    cSwitchData* sw = DBSwitch::getSafe_MustNotBe0(switchIndex);
    ASSERT_NE(sw, nullptr);
    const bool before = sw->mIsActive;
    cMapObjectPlaceholder obstaclePlace;
    obstaclePlace.mMapPosition.set(7.5f, 5.5f, 0);
    obstaclePlace.flag_Create(switchIndex, 0);
    pf::Object* o = pf::Object::create("obstacle");
    auto* obstacle = o->addComponent<cMapObject>();
    obstacle->mMapObjectData = DBMapObjectBH::rMinecartSwitchBasedPermanentStoredObstruction;
    obstacle->mLinkedPlaceholder = &obstaclePlace;
    obstacle->mMapPosition = &obstaclePlace.mMapPosition;
    obstacle->mIsActive = true;
    auto* obstacleCollider = o->addComponent<pf::BoxCollider>();
    cart->onCollisionEnter(obstacleCollider);
    EXPECT_FLOAT_EQ(obstacle->mStatHP, 0);
    EXPECT_EQ(obstacle->mDestroyedByEntity, hero);
    EXPECT_NE(sw->mIsActive, before) << "the switch keeps it away";
}

TEST_F(MinecartTest, OnlyAMinecartMapObjectCanBeRidden) {
    cMapObject notACart;
    notACart.mMapObjectData = DBMapObjectBH::rBed_1;
    EXPECT_FALSE(GC::mount_RequestEnter(hero, &notACart, true));
    EXPECT_FALSE(GC::mount_RequestEnter(hero, static_cast<cMapObject*>(nullptr), true));
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
}

namespace {

// The camel: a creature on the map whose object carries the mount component.
class CamelTest : public MinecartTest {
protected:
    void SetUp() override {
        MinecartTest::SetUp();
        cAppStatus::mHasSplashBeenInit = true;
        camel = camelAt(8, 8);
    }
    void TearDown() override {
        cAppStatus::mHasSplashBeenInit = false;
        DBCharacterBH::rCamel = DBCharacterBH::rCamel2 = nullptr;
        MinecartTest::TearDown();
    }
    cEntity* camelAt(float x, float y) {
        cEntity* c = spawnFor(placeholder(bodies->mData[0].get(), x, y));
        c->setOrmetPosition(c->mMapPosition->getOrmetPosition());
        cMount* m = c->object()->addComponent<cMount>();
        m->mMountData = DBMountBH::rCamel;
        return c;
    }
    static cMount* mountOf(cEntity* c) { return c->object()->getComponent<cMount>(); }
    cEntity* camel = nullptr;
};

} // namespace

TEST_F(CamelTest, GettingOnAndOffFollowsTheRigEventsAndTheCamelKeepsWithItsRider) {
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ENTERING);
    EXPECT_EQ(hero->mExtension_Mount->mCurrentMount, mountOf(camel));
    EXPECT_TRUE(camel->mIsMountAndBeingRiddenOn);
    // "enter_mount_end": the camel has no start-up, so the ride starts at once.
    frames(50);
    ASSERT_NE(hero->mExtension_Mount, nullptr);
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    place(hero, 12.5f, 8.5f);
    frames(1);
    EXPECT_NEAR(camel->mMapPosition->mX, hero->mMapPosition->mX, 0.05f) << "the camel carries its rider";
    ASSERT_TRUE(GC::mount_RequestExit(hero, nullptr, true));
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_EXITING);
    EXPECT_FALSE(camel->mIsMountAndBeingRiddenOn) << "a camel without power-down is let go at once";
    // "exit_mount_end" finishes the exit, once the step away has had its time.
    frames(60);
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
    EXPECT_FALSE(GC::mount_RequestExit(hero, nullptr, true)) << "nothing to leave";
}

// Steered west, the camel under the rider turns and walks as the rider does; standing still, it stops.
TEST_F(CamelTest, TheCamelTurnsAndWalksWithItsRider) {
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    frames(50);
    ASSERT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    ASSERT_NE(seat->mInputManager_Mem, nullptr);
    seat->mInputManager_Mem->mMovementVector = {-1, 0.5f};
    const float speed = seat->movement_Update(hero->getPosition());
    EXPECT_GT(speed, 1.0f);
    EXPECT_FLOAT_EQ(camel->mPercChanger_Flip.mTarget, hero->mPercChanger_Flip.mTarget);
    EXPECT_FLOAT_EQ(camel->mPercChanger_Flip.mTarget, 1) << "facing west, as a left turn";
    EXPECT_FLOAT_EQ(camel->mAnimation_MovingSpeed, speed);
    seat->mInputManager_Mem->mMovementVector = {0, 0};
    seat->movement_Update(hero->getPosition());
    EXPECT_FLOAT_EQ(camel->mAnimation_MovingSpeed, 0);
}

TEST_F(CamelTest, ADeadRiderSkipsTheExitAnimation) {
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    frames(50);
    hero->mIsDead = true;
    ASSERT_TRUE(GC::mount_RequestExit(hero, nullptr, true));
    EXPECT_EQ(hero->mExtension_Mount, nullptr) << "off at once";
    hero->mIsDead = false;
}

TEST_F(CamelTest, TheSecondPlayerGetsTheOtherCamelWhenTheFirstRidesTheFirst) {
    cEntity* camel2 = camelAt(3, 3);
    cCharacterData first("Camel"), second("Camel2");
    first.mLinkedPlaceholder = camel->mLinkedPlaceholder;
    second.mLinkedPlaceholder = camel2->mLinkedPlaceholder;
    DBCharacterBH::rCamel = &first;
    DBCharacterBH::rCamel2 = &second;
    cPlayer* seat2 = cPlayer::getPlayer(1);
    seat2->mIsActive_ = true;
    cEntity* other = cEntity::container_SpawnNew_AsPlayer(seat2);
    other->initFromNewData(nullptr, true, false);
    place(other, 14.5f, 9.5f);
    cPlayer::m2PlayerModeActive = true;
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    cPlayer::m2PlayerModeActive = false;
    ASSERT_NE(other->mExtension_Mount, nullptr);
    EXPECT_EQ(other->mExtension_Mount->mCurrentMount, mountOf(camel2));
    EXPECT_EQ(static_cast<int>(camel2->mMapPosition->mX), 14) << "the camel was brought to its rider";
    other->mountExtension_Delete();
}

// In two-player mode the other player is brought to the first one's tile and climbs into the same cart the way the
// first one did: a walk to the cart, the cart's tile noted for the track, its collider off; the cart keeps its
// first rider, and both ride off along the track.
TEST_F(MinecartTest, TheOtherPlayerIsBroughtAlongAndClimbsIntoTheSameCartAsTheFirstDid) {
    trackRow(3, 9, 5);
    cartAt(3, 5);
    place(hero, 3.5f, 6.5f);
    cPlayer* seat2 = cPlayer::getPlayer(1);
    seat2->mIsActive_ = true;
    cEntity* other = cEntity::container_SpawnNew_AsPlayer(seat2);
    other->initFromNewData(nullptr, true, false);
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = other;
    place(other, 14.5f, 9.5f);
    cPlayer::m2PlayerModeActive = true;
    ASSERT_TRUE(GC::mount_RequestEnter(hero, cart, true));
    cPlayer::m2PlayerModeActive = false;
    EXPECT_EQ(static_cast<int>(other->mMapPosition->mX), 3) << "brought to the first player's tile";
    EXPECT_EQ(static_cast<int>(other->mMapPosition->mY), 6);
    ASSERT_NE(other->mExtension_Mount, nullptr);
    const Ext& ext = *other->mExtension_Mount;
    EXPECT_EQ(ext.mCurrentMount_MapObject, cart);
    EXPECT_EQ(ext.mState, Ext::MOUNTSTATE_ENTERING);
    EXPECT_EQ(ext.mMinecart_CurrentTileX, 3);
    EXPECT_EQ(ext.mMinecart_CurrentTileY, 5);
    EXPECT_FALSE(other->mCollider->enabled());
    const cEntityExtension_Automove* walk = other->mExtension_Automove;
    ASSERT_NE(walk, nullptr) << "no walk to the cart";
    EXPECT_EQ(walk->mType, cEntityExtension_Automove::TYPE_WALKTO);
    EXPECT_EQ(walk->mTargetPositionOrDirection, cartObject->position());
    EXPECT_FLOAT_EQ(walk->mSpeedMult, 1.0f);
    EXPECT_TRUE(walk->mProcessCompleteActionEvenIfTimeOut);
    EXPECT_EQ(cart->mMount_BeingRiddenByEntity, hero) << "the cart keeps its first rider";
    frames(50);
    ASSERT_NE(other->mExtension_Mount, nullptr);
    EXPECT_EQ(other->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    EXPECT_EQ(other->mExtension_Mount->mMinecart_Direction, (pf::Vec2{1, 0}));
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    other->mountExtension_Delete();
}

TEST_F(MinecartTest, ACartThatMissesItsTileInTimeLetsItsRiderOffAtOnceAndParks) {
    trackRow(3, 8, 5);
    seatInCart(3, 5);
    ASSERT_TRUE(GC::mount_MinecartHelper_ResolveFirstTarget(hero));
    // The cart runs out of its second before it reaches the next tile.
    hero->mExtension_Automove->mTimeLeft = 0.01f;
    frames(3);
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
    EXPECT_TRUE(hero->mCollider->enabled());
    EXPECT_EQ(cart->mMount_BeingRiddenByEntity, nullptr);
    EXPECT_EQ(cMapManager::getTile(3, 5)->mBakedCollisionType_Final, DBTerrain::COLLISION_WALL) << "parked";
}

TEST_F(CamelTest, LeavingAtOnceLetsTheCamelGoWithItsLabel) {
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    frames(50);
    ASSERT_TRUE(camel->mIsMountAndBeingRiddenOn);
    GC::mount_ExitIMMEDIATELY_NoAnimation(hero, false);
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
    EXPECT_FALSE(camel->mIsMountAndBeingRiddenOn) << "not left marked as ridden with its label hidden";
    EXPECT_EQ(mountOf(camel)->mRidingOnEntity_2DRPGOnly, nullptr);
}

// Mounted means a ridden mount character: the extension alone (getting on is refused or over) or a cart is not.
// Changing to another camel, to a cart, or to nothing lets the camel left behind go of its rider.
TEST_F(CamelTest, OnlyARiddenCamelCountsAsMountedAndTheCamelLeftBehindForgetsItsRider) {
    EXPECT_FALSE(hero->isInMount());
    Ext* ext = hero->mountExtension_Get();
    EXPECT_FALSE(hero->isInMount()) << "the extension without a mount";
    ext->setMount(mountOf(camel), true);
    EXPECT_TRUE(hero->isInMount());
    EXPECT_EQ(mountOf(camel)->mEntity, hero);

    cEntity* camel2 = camelAt(3, 3);
    ext->setMount(mountOf(camel2), true);
    EXPECT_EQ(mountOf(camel)->mEntity, nullptr) << "the first camel no longer points at the hero";
    EXPECT_EQ(mountOf(camel2)->mEntity, hero);

    ext->setMount(nullptr, true);
    EXPECT_EQ(mountOf(camel2)->mEntity, nullptr);
    EXPECT_FALSE(hero->isInMount());

    ext->setMount(mountOf(camel), true);
    seatInCart(4, 5);
    EXPECT_EQ(mountOf(camel)->mEntity, nullptr) << "a cart taken with the reset check lets the camel go";
    EXPECT_TRUE(hero->mExtension_Mount->isRidingMinecart());
    EXPECT_FALSE(hero->isInMount()) << "a cart rider is not mounted";
    hero->mountExtension_Delete();
}

// Getting on walks the rider to the camel and zooms the camera out to the riding size once up; a docking station
// only marks the exit; getting off steps the rider a fifth of a tile up at 0.7 and zooms back in. A character
// without the mount component is refused with a line in the log.
TEST_F(CamelTest, TheRideZoomsOutAndGettingOffStepsAwayUnlessDocked) {
    testsupport::LogCapture log;
    place(hero, 7.5f, 8.5f);
    ASSERT_TRUE(GC::mount_RequestEnter(seat, camel, true));
    ASSERT_NE(hero->mExtension_Automove, nullptr);
    EXPECT_EQ(hero->mExtension_Automove->mType, cEntityExtension_Automove::TYPE_WALKTO);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mSpeedMult, 1);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mTimeLeft, 2);
    frames(50);
    ASSERT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_ACTIVE);
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_CameraZoom_BaseSize.mTarget, 5.8f);

    cMapObject dock;
    ASSERT_TRUE(GC::mount_RequestExit(hero, &dock, true));
    EXPECT_EQ(hero->mExtension_Mount->mState, Ext::MOUNTSTATE_EXITING);
    EXPECT_TRUE(camel->mIsMountAndBeingRiddenOn) << "docked: only the state changes";
    EXPECT_FALSE(log.contains("Entity is leaving its mount"));

    hero->mExtension_Mount->mState = Ext::MOUNTSTATE_ACTIVE;
    const pf::Vec2 at = hero->getPosition();
    ASSERT_TRUE(GC::mount_RequestExit(hero, nullptr, true));
    EXPECT_TRUE(log.contains("Entity is leaving its mount"));
    ASSERT_NE(hero->mExtension_Automove, nullptr);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mSpeedMult, 0.7f);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mTargetPositionOrDirection.x, at.x);
    EXPECT_FLOAT_EQ(hero->mExtension_Automove->mTargetPositionOrDirection.y,
                    at.y + cGameSettings::MOUNT_EXIT_AUTMOVE_Y);
    EXPECT_FLOAT_EQ(cCamera::mPercChanger_CameraZoom_BaseSize.mTarget, 4.3f);
    frames(60);
    EXPECT_EQ(hero->mExtension_Mount, nullptr);

    cEntity* plain = spawnFor(placeholder(bodies->mData[0].get(), 3, 3));
    EXPECT_FALSE(GC::mount_RequestEnter(seat, plain, true));
    EXPECT_TRUE(log.contains("no mount found"));
    EXPECT_EQ(hero->mExtension_Mount, nullptr);
}
