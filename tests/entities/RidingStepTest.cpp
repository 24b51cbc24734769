// Riding through the real frame loop: a seat walks its hero on the camel, and the physics steps carry it 1.8 times as
// far as on foot.
#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "content/DBMountBH.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"
#include "input/cInputManager.h"

namespace {

// One seat, hero and camel serve both measurements: the test times a walk on foot, mounts the same
// hero, and times the walk again from where the first ended, so only the mount differs between the
// two figures.
class RidingStepTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        mounts.loadDatabase();
        cPlayer::staticContainer_Init();
        seat = cPlayer::mMainPlayer;
        hero = cEntity::container_SpawnNew_AsPlayer(seat);
        hero->mMapPosition->set(5, 5, 0);
        hero->initFromNewData(nullptr, true, false);
        // Reads the map position set two lines up, so that has to come first.
        hero->setOrmetPosition(hero->mMapPosition->getOrmetPosition());
        camel = pf::Object::create("camel")->addComponent<cMount>();
        camel->mMountData = DBMountBH::rCamel;
    }
    void TearDown() override {
        // The extension is a local of the test body and is already destroyed here, so the pointer
        // is cleared before the base teardown runs.
        hero->mExtension_Mount = nullptr;
        EntityTest::TearDown();
    }
    // Tiles walked east in one second of frames.
    float walkOneSecond() {
        const float start = hero->getPosition().x;
        for (int i = 0; i < 60; ++i) {
            seat->mInputManager_Mem->mMovementVector = {1, 0};
            pf::App::runFrame(1.0f / 60.0f);
        }
        // Only x counts; 60 frames of 1/60 s make the difference tiles per second.
        return hero->getPosition().x - start;
    }
    DBMountBH mounts;
    cPlayer* seat = nullptr;
    cEntity* hero = nullptr;
    cMount* camel = nullptr;
};

} // namespace

TEST_F(RidingStepTest, OnTheCamelTheHeroCoversOnePointEightTimesTheGround) {
    const float onFoot = walkOneSecond();
    EXPECT_NEAR(onFoot, 1.25f, 0.06f);
    cEntityExtension_Mount ride;
    ride.mLinkedEntity = hero;
    ride.mCurrentMount = camel;
    ride.mState = cEntityExtension_Mount::MOUNTSTATE_ACTIVE;
    camel->mEntity = hero;
    hero->mExtension_Mount = &ride;
    const float riding = walkOneSecond();
    // With 1.25 tiles on foot, riding should give about 2.25.
    EXPECT_NEAR(riding / onFoot, 1.8f, 0.05f);
    EXPECT_NEAR(hero->mMapPosition->mX, hero->getPosition().x, 1e-4f);
}
