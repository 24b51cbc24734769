// The scene features other games of the engine use: levels and their bounds, full-screen backgrounds, the turret and
// the mount beam. This game builds their tables and resets and never switches them on.
#include <gtest/gtest.h>

#include "content/DBBackgroundBH.h"
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "world/DBBackground.h"
#include "world/DBLevel.h"
#include "world/c2DSideScroller_Pieces.h"
#include "world/c2DSideScroller_Turret.h"
#include "world/cUFOBeam.h"

TEST(DormantFeatures, TheBackgroundTableHasItsTwoRows) {
    DBBackgroundBH table;
    table.loadDatabase();
    EXPECT_EQ(DBBackground::mInstance, &table);
    // Stops the test on a wrong count, because the lines below dereference rows 0 and 1 without a
    // null check.
    ASSERT_EQ(DBBackground::mTotal, 2);
    EXPECT_EQ(DBBackground::getSafe(0)->mFileName, "outside_000");
    EXPECT_EQ(DBBackground::getSafe(1)->mFileName, "stairway_000");
    for (int i : {0, 1}) {
        const cBackgroundData* row = DBBackground::getSafe(i);
        EXPECT_EQ(row->mIndexInDatabase, i);
        EXPECT_TRUE(row->mName.empty() && row->mDescription.empty());
        EXPECT_EQ(row->mColorLighting.mColor, (cEngineColor{1, 1, 1, 1}));
    }
    // The first index past the end answers null instead of reading outside the table.
    EXPECT_EQ(DBBackground::getSafe(2), nullptr);
    EXPECT_EQ(DBBackground::getByFileName("stairway_000"), DBBackground::getSafe(1));
}

TEST(DormantFeatures, AnUnknownBackgroundClearsTheCurrentOneAndAQueuedRequestWaits) {
    DBBackgroundBH table;
    table.loadDatabase();
    cBackgroundManager::setBackground(DBBackground::getSafe(0), false);
    // With the second argument true the request only stores the name: the current background stays
    // row 0 until something takes up the queue.
    cBackgroundManager::requestBackground("stairway_000", true, false);
    EXPECT_EQ(cBackgroundManager::mCurrentBackground, DBBackground::getSafe(0));
    EXPECT_EQ(cBackgroundManager::mQueuedBackgroundRequest, "stairway_000");
    EXPECT_EQ(DBBackground::getByFileName("no such picture"), nullptr);
    // Without queueing, the name is looked up at once. The lookup gives null, and that null
    // becomes the current background; the name left waiting by the earlier request is dropped as
    // well.
    cBackgroundManager::requestBackground("no such picture", false, false);
    EXPECT_EQ(cBackgroundManager::mCurrentBackground, nullptr);
    EXPECT_TRUE(cBackgroundManager::mQueuedBackgroundRequest.empty());
    // Gives the exit reset something to clear, since the unknown name has already left the current
    // background null.
    cBackgroundManager::setBackground(DBBackground::getSafe(1), false);
    cBackgroundManager::resetAllFromGameExit();
    EXPECT_EQ(cBackgroundManager::mCurrentBackground, nullptr);
}

TEST(DormantFeatures, TheLevelTableAnswersNoneAndANewGameForgetsTheLevels) {
    EXPECT_EQ(DBLevel::mInstance, nullptr);
    // With no level table built, indexes that would be valid in a filled one, such as 0 and 1,
    // answer null just like -1 and 99.
    for (int i : {-1, 0, 1, 99})
        EXPECT_EQ(DBLevel::getSafe(i), nullptr) << i;
    cLevelData level;
    level.mBaseType = DBLevel::BASETYPE_TOPDOWN;
    EXPECT_TRUE(level.isTopdown());
    // The 100 percent state counts as plain completion too, so a check with isComplete does not
    // miss it.
    level.mCompleteState = cLevelData::COMPLETESTATE_COMPLETE_100PERCENT;
    EXPECT_TRUE(level.isComplete() && level.isComplete100Percent());
    // Both pointers aim at a local object, so the reset must drop them before the test returns and
    // the level is gone.
    cLevelManager::mCurrentLevelData = cLevelManager::mPreviousLevelData = &level;
    cLevelManager::resetToEmpty_ForNewGame();
    EXPECT_EQ(cLevelManager::mCurrentLevelData, nullptr);
    EXPECT_EQ(cLevelManager::mPreviousLevelData, nullptr);
    // The total counts the entries added, null ones included, while the vector's size is the room
    // for them. Three adds fit, and the fourth finds the list full and grows it to 3 + 10 = 13, so
    // code walking the list must stop at the total and not at the size.
    for (int i = 0; i < 4; ++i)
        cLevelManager::carryOverEntityList_Add(nullptr);
    EXPECT_EQ(cLevelManager::mCarryOverEntityList_Total, 4);
    EXPECT_EQ(cLevelManager::mCarryOverEntityList.size(), 13u) << "full at 3, grown by 10";
}

TEST(DormantFeatures, LevelBoundsKeepABoxInside) {
    // Has to run before the setters: while no bounds are set, the position comes back unchanged
    // however far out it is.
    EXPECT_EQ(cLevelBoundManager::levelBounds_EnsureWithin({-50, 50}, 1, 1), (pf::Vec2{-50, 50})) << "no bounds set";
    cLevelBoundManager::set_TopLet({0, 10});
    cLevelBoundManager::set_BottomRight({20, 0});
    struct Case {
        pf::Vec2 in, want;
    };
    // The bounds are x 0 to 20 and y 0 to 10 with y growing upwards, and the box reaches 1 to each
    // side of its centre. The centre is therefore held to 1 to 19 and 1 to 9: x = 25 becomes 20 -
    // 1 = 19, and y = -4 becomes 0 + 1 = 1.
    for (Case c : {Case{{-3, 5}, {1, 5}}, Case{{25, 5}, {19, 5}}, Case{{5, 12}, {5, 9}}, Case{{5, -4}, {5, 1}},
                   Case{{5, 5}, {5, 5}}})
        EXPECT_EQ(cLevelBoundManager::levelBounds_EnsureWithin(c.in, 1, 1), c.want) << c.in.x << ", " << c.in.y;
    // Out of bounds means wholly outside: at -2 the box spans -3 to -1 and misses the left edge at
    // 0, at -0.5 it spans -1.5 to 0.5 and still overlaps the level.
    EXPECT_TRUE(cLevelBoundManager::levelBounds_IsOutOfBoundsX(-2, 1));
    EXPECT_FALSE(cLevelBoundManager::levelBounds_IsOutOfBoundsX(-0.5f, 1));
    // Also leaves the static bounds unset for whatever runs next in this process.
    cLevelBoundManager::resetAllFromLevelChange();
    EXPECT_FALSE(cLevelBoundManager::mHasBeenSet);
}

namespace {
// Starts the platform without a window for each test and shuts it down afterwards, so objects made
// by one test do not reach the next. The beam and the boundary markers use it as well.
class TurretTest : public ::testing::Test {
protected:
    void SetUp() override { pf::App::initHeadlessForTest(); }
    void TearDown() override { pf::App::shutdownForTest(); }
};
} // namespace

TEST_F(TurretTest, TheBarrelRunsOnItsEllipseAndSetActiveIgnoresTheSameValue) {
    pf::Object* o = pf::Object::create("turret");
    pf::Object* barrel = pf::Object::create("barrel", o);
    // The barrel's starting distance of 1 is the ellipse's upward radius; the width multiplier of
    // 2 makes the sideways radius 1 * 2 = 2.
    barrel->setLocalPosition({0, 1});
    auto* t = o->addComponent<c2DSideScroller_Turret>();
    t->mUseElipse_WidthMult = 2;
    t->onCreate(); // the scene value is set before creation in a level scene
    EXPECT_FALSE(o->activeSelf()) << "hidden at creation";
    EXPECT_NEAR(t->ellipseRadius(0), 1, 1e-5f) << "up";
    EXPECT_NEAR(t->ellipseRadius(90), 2, 1e-5f) << "sideways";
    t->setActive(true, true);
    EXPECT_TRUE(o->activeSelf());
    // Repeats the value the turret already has, this time with the second argument false; the
    // turret must simply stay active.
    t->setActive(true, false);
    EXPECT_TRUE(t->mIsActive);

    cEntity carrier;
    // A multiplier of 0 turns the ellipse off, so the turret turns to 90 degrees while the barrel
    // keeps its distance of 1.
    t->mUseElipse_WidthMult = 0;
    t->setRotation_AngleDegrees_ForAI(90);
    // Sixty steps of 1/60 make one second, enough for the turn to settle within the tolerance.
    for (int i = 0; i < 60; ++i)
        t->updateManual(&carrier, 1.0f / 60);
    EXPECT_NEAR(o->localRotation(), 90, 1e-3f);
    EXPECT_EQ(barrel->localPosition(), (pf::Vec2{0, 1})) << "without the ellipse the distance never changes";
    t->mUseElipse_WidthMult = 2;
    t->setRotation_AngleDegrees_ForAI(91);
    for (int i = 0; i < 60; ++i)
        t->updateManual(&carrier, 1.0f / 60);
    // The turret object carries the rotation, so the barrel only slides along its own local y,
    // which is the radius for the current angle.
    EXPECT_NEAR(barrel->localPosition().y, t->ellipseRadius(91), 1e-3f);
    // Guards against a radius function and a barrel that agree on a wrong value: near 90 degrees
    // the distance must have grown from 1 to almost 2.
    EXPECT_GT(barrel->localPosition().y, 1.9f);
}

TEST_F(TurretTest, TheBeamStartsOffAndStaysOffWithoutAnActiveMount) {
    pf::Object* o = pf::Object::create("ufoBeam");
    // The child has to exist, under this name, before the component is added: creation already
    // flattens its height from 3 to 0.
    pf::Object::create("beam", o)->setLocalScale({1, 3});
    auto* beam = o->addComponent<cUFOBeam>();
    EXPECT_FALSE(beam->mShouldBeOn);
    EXPECT_FLOAT_EQ(o->findChild("beam")->localScale().y, 0);
    beam->setShouldBeOn(true);
    EXPECT_TRUE(beam->mShouldBeOn);
    // The argument says that no mount is active, and that overrides the request made just before.
    beam->updateManual(false);
    EXPECT_FALSE(beam->mShouldBeOn);
}

TEST_F(TurretTest, BoundaryMarkersSetTheLevelBoundsAndGoBeforeTheirFirstFrame) {
    pf::Object* tl = pf::Object::create("topLeft");
    // The position must be set before the component is added, because the marker hands it to the
    // level bounds on creation; the checks below pass before a single frame has run.
    tl->setPosition({-5, 8});
    tl->addComponent<c2DSideScroller_LevelBoundary>(true);
    pf::Object* br = pf::Object::create("bottomRight");
    br->setPosition({30, -2});
    br->addComponent<c2DSideScroller_LevelBoundary>(false);
    EXPECT_TRUE(cLevelBoundManager::mHasBeenSet);
    EXPECT_EQ(cLevelBoundManager::mLevelBoundary_TOPLEFT, (pf::Vec2{-5, 8}));
    EXPECT_EQ(cLevelBoundManager::mLevelBoundary_BOTTOMRIGHT, (pf::Vec2{30, -2}));
    // The bounds are already taken, so the marker is no longer needed: after these frames its
    // object is inactive and its component removed.
    pf::App::runFrame(1.0f / 60);
    pf::App::runFrame(1.0f / 60);
    EXPECT_FALSE(tl->activeSelf());
    EXPECT_EQ(tl->getComponent<c2DSideScroller_LevelBoundary>(), nullptr);
}

// A level's pickup is used by the body that touches it and goes only when the use succeeded.
TEST(DormantFeatures, APickupIsUsedByTheBodyThatTouchesIt) {
    pf::App::initHeadlessForTest();
    cItemData* heal = nullptr;
    DBItem::cr(heal, "", cItemData::BASETYPE_PICKUP_NOTREALITEM, nullptr, 0, 0, nullptr, "TestPickupHeal", std::nullopt,
               nullptr, nullptr, nullptr, 0, false);
    heal->mOnUseAction = cAction::crModHP(25, true, nullptr);
    pf::Object* body = pf::Object::create("body");
    auto* hero = body->addComponent<cEntity>();
    hero->setAsPlayer();
    hero->mIsActive = true;
    // Health 50 of 100 leaves room for the whole heal of 25, so the upper limit cannot hide part
    // of it.
    hero->mStatTHP = 100;
    hero->mStatHP_ = 50;
    // The handler is given this collider, not the entity, and has to find the hero through the
    // object they share.
    auto* touch = body->addComponent<pf::BoxCollider>();
    struct Case {
        int item;
        bool gone;
    };
    // No such row: nothing happens and the pickup stays.
    for (const Case c : {Case{9999, false}, Case{heal->mIndexInDatabase, true}}) {
        SCOPED_TRACE(c.item);
        auto* pickup = pf::Object::create("pickup")->addComponent<c2DSideScroller_Pickup>();
        pickup->mItemInDatabase = c.item;
        // Read anew for each case, so the expected difference is 0 for the missing row and 25 for
        // the heal, whatever the earlier case did.
        const float before = hero->mStatHP_;
        cGameChanger::sideScroller_Pickup_HandleCollideWithPlayer(pickup, touch);
        EXPECT_EQ(pickup->object()->isDestroyed(), c.gone);
        EXPECT_FLOAT_EQ(hero->mStatHP_ - before, c.gone ? 25.0f : 0.0f);
    }
    // This test does not use the fixture, so it has to shut down the platform it started itself.
    pf::App::shutdownForTest();
}
