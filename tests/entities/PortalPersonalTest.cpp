// Personal portal pairs: the pool, using a pair from either end, and closing after use from its target end.
#include <gtest/gtest.h>

#include "entities/cEntity.h"
#include "entities/cEntityExtension_PortalPersonal.h"
#include "world/cMapManager.h"

namespace {

class PortalPersonalTest : public ::testing::Test {
protected:
    void SetUp() override { cEntityExtension_PortalPersonal::resetAllForTest(); }
    void TearDown() override {
        cEntityExtension_PortalPersonal::resetAllForTest();
        cMapManager::mCurrentMapIndex = 0;
    }
};

// Both ends at the same coordinates of two maps: the map decides which end is used.
TEST_F(PortalPersonalTest, APairWithBothEndsAtOneSpotOfTwoMapsRoundTripsAndClosesAfterTheWayBack) {
    cEntityExtension_PortalPersonal* p = cEntityExtension_PortalPersonal::staticContainer_FindFree(nullptr);
    ASSERT_NE(p, nullptr);
    p->create(cMapPosition(20.5f, 30.5f, 0), cMapPosition(20.5f, 30.5f, 7), 0, 0, 0, 0, false);
    cMapPosition to;
    EXPECT_EQ(cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(
                  cMapPosition(20.55f, 30.5f, 0), to),
              p);
    EXPECT_TRUE(to.isSameAs(cMapPosition(20.5f, 30.5f, 7)));
    EXPECT_FALSE(p->mMarkedForDeletion) << "the way out leaves the pair open";
    EXPECT_EQ(
        cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(cMapPosition(20.5f, 30.5f, 7), to),
        p);
    EXPECT_TRUE(to.isSameAs(cMapPosition(20.5f, 30.5f, 0)));
    EXPECT_TRUE(p->mMarkedForDeletion);
    // Nothing within 0.1 tiles, or another map: no pair.
    EXPECT_EQ(
        cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(cMapPosition(20.7f, 30.5f, 0), to),
        nullptr);
    EXPECT_EQ(
        cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(cMapPosition(20.5f, 30.5f, 3), to),
        nullptr);
    // The next map load closes the used pair, and the pool hands it out again.
    cMapManager::mCurrentMapIndex = 0;
    cEntityExtension_PortalPersonal::staticContainer_SpawnAllFromMapChange();
    EXPECT_FALSE(p->mIsActive_);
    EXPECT_EQ(
        cEntityExtension_PortalPersonal::staticContainer_FindFromPosition_AboutToUse(cMapPosition(20.5f, 30.5f, 0), to),
        nullptr);
    EXPECT_EQ(cEntityExtension_PortalPersonal::staticContainer_FindFree(nullptr), p);
}

TEST_F(PortalPersonalTest, ThePoolGrowsByFiveWhenEveryPairIsOpen) {
    std::vector<cEntityExtension_PortalPersonal*> open;
    for (int i = 0; i < 6; ++i) {
        cEntityExtension_PortalPersonal* p = cEntityExtension_PortalPersonal::staticContainer_FindFree(nullptr);
        p->create(cMapPosition(float(i), 0, 1), cMapPosition(float(i), 5, 2), 0.5f, 0.5f, 0, 0, false);
        open.push_back(p);
    }
    EXPECT_EQ(cEntityExtension_PortalPersonal::mStaticContainer_Total, 10);
    EXPECT_EQ(open[5], cEntityExtension_PortalPersonal::mStaticContainer[5].get());
    EXPECT_FLOAT_EQ(open[2]->mMapPosition_Source.mX, 2.5f);
    cEntityExtension_PortalPersonal::staticContainer_ResetAll();
    for (auto* p : open)
        EXPECT_FALSE(p->mIsActive_);
}

// Leaving the game lets every pair go at both ends: a hero who had one open gets a fresh pair in the next game and
// never reopens a pair another character holds by then.
TEST_F(PortalPersonalTest, ResetsLetTheOwnerGoSoTheNextGameDoesNotShareAPair) {
    cEntity hero, partner;
    hero.portalPersonalExtension_Get()->create(cMapPosition(3.5f, 3.5f, 1), cMapPosition(8.5f, 8.5f, 2), 0, 0, 0, 0,
                                               false);
    cEntityExtension_PortalPersonal::staticContainer_ResetAll();
    EXPECT_EQ(hero.mExtension_PortalPersonal, nullptr);
    cEntityExtension_PortalPersonal* theirs = partner.portalPersonalExtension_Get();
    theirs->create(cMapPosition(1.5f, 1.5f, 1), cMapPosition(9.5f, 9.5f, 2), 0, 0, 0, 0, false);
    cEntityExtension_PortalPersonal* mine = hero.portalPersonalExtension_Get();
    mine->create(cMapPosition(4.5f, 4.5f, 1), cMapPosition(8.5f, 8.5f, 2), 0, 0, 0, 0, false);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(partner.mExtension_PortalPersonal, theirs);
    EXPECT_TRUE(theirs->mIsActive_) << "the partner's pair stays open";
    EXPECT_EQ(mine->mLinkedEntity, &hero);
}

} // namespace
