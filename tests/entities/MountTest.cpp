// The mount table and the mount's side of riding: the camel rides at its speed factor without start-up or power-down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/api/cAppStatus.h"
#include "app/cAppState_Splash.h"
#include "content/DBMountBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"
#include "entities/cSpineHelper.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "rules/cGameChanger.h"
#include "support/LogCapture.h"

namespace {

// The mount's clips, with the start-up's completion event.
const char* MOUNT_SKELETON_JSON = R"({
  "version": 1,
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {}}}},
  "events": ["startup_Complete", "clearCannotInterrupt_Track2"],
  "animations": {
    "entity_Entering": {"duration": 1},
    "startup": {"duration": 0.5, "events": [[0.4, "startup_Complete"]]},
    "idle": {"duration": 1},
    "powerdown": {"duration": 0.5},
    "idle_Inactive": {"duration": 1}
  }
})";

// Checks the mount table and runs mounts through entering, start-up, idle and power-down on a
// small skeleton built from the JSON above. A mount points to the entity it rides on and to its
// rider, and the rider's mount extension holds the ride's state. A row without start-up and
// power-down clips passes those steps at once, while one that has them waits for the animation
// event.
class MountTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::App::initHeadlessForTest();
        std::string error;
        data = pf::SkeletonData::fromJson("mount", MOUNT_SKELETON_JSON, error);
        ASSERT_TRUE(data) << error;
        table.loadDatabase();
        // A mount created while this is false gets no skeleton wrapper, so it is set before any
        // test makes one.
        cAppStatus::mHasSplashBeenInit = true;
    }
    void TearDown() override {
        cAppStatus::mHasSplashBeenInit = false;
        pf::App::shutdownForTest();
    }
    // The skeleton child is built before cMount is added, because the mount already has its
    // wrapper when this returns. The skeleton member then refers to the latest mount's animation.
    cMount* makeMount(cMountData* row) {
        pf::Object* o = pf::Object::create("camel");
        pf::Object* spine = pf::Object::create("spine", o);
        skeleton = spine->addComponent<pf::SkeletonAnimation>(data.get());
        cMount* m = o->addComponent<cMount>();
        m->mMountData = row;
        return m;
    }
    // Gives the name of the last clip started in entry 0. The mount must have a skeleton wrapper.
    std::string playing(const cMount* m) const { return m->mSpineHelper->mLastPlayedAnimationArray[0]; }

    DBMountBH table;
    // The skeleton components hold this by raw pointer. It is released with the fixture, after
    // TearDown has shut the app down.
    std::unique_ptr<pf::SkeletonData> data;
    pf::SkeletonAnimation* skeleton = nullptr;
};

} // namespace

TEST_F(MountTest, TheTableHoldsTheCamel) {
    EXPECT_EQ(DBMount::mInstance, &table);
    EXPECT_EQ(DBMount::mTotal, 1);
    cMountData* camel = DBMountBH::rCamel;
    ASSERT_EQ(DBMount::getSafe(0), camel);
    EXPECT_EQ(camel->mIndexInDatabase, 0);
    EXPECT_EQ(camel->mName, "骆驼");
    EXPECT_FLOAT_EQ(camel->mSpeedMult, 1.8f);
    EXPECT_FALSE(camel->mHasTurretAttached);
    EXPECT_FALSE(camel->mHasStartup);
    EXPECT_FALSE(camel->mPowerdown);
    // Room for three rows, one made.
    for (int i : {-1, 1, 2, 3})
        EXPECT_EQ(DBMount::getSafe(i), nullptr) << i;
}

TEST_F(MountTest, RidingTheCamelMultipliesTheRidersSpeed) {
    cMount* camel = makeMount(DBMountBH::rCamel);
    cEntityExtension_Mount ride;
    // Without a mount the factor is 1, which leaves a speed unchanged when multiplied.
    EXPECT_FLOAT_EQ(ride.getMountSpeedMult(), 1);
    ride.mCurrentMount = camel;
    EXPECT_FLOAT_EQ(ride.getMountSpeedMult(), 1.8f);
}

TEST_F(MountTest, TheCamelStartsAtOnceAndLeavesWithoutAPowerDown) {
    cMount* camel = makeMount(DBMountBH::rCamel);
    ASSERT_NE(camel->mSpineHelper, nullptr);
    cEntity ridden, rider;
    camel->mRidingOnEntity_2DRPGOnly = &ridden;
    ridden.mIsMountAndBeingRiddenOn = true;
    camel->mEntity = &rider;
    camel->anim_Set_EntityEntering();
    EXPECT_EQ(playing(camel), "entity_Entering");
    // The flag is an output of the call, so it starts at the opposite of the expected value to
    // show that it was written.
    bool hasStartup = true;
    camel->anim_Set_StartUp(hasStartup);
    EXPECT_FALSE(hasStartup) << "the rule hub completes the start-up at once";
    EXPECT_EQ(playing(camel), "entity_Entering") << "no start-up clip";
    camel->anim_Set_Idle();
    EXPECT_EQ(playing(camel), "idle");
    camel->anim_Set_PowerDown();
    EXPECT_EQ(playing(camel), "idle") << "no power-down clip";
    EXPECT_FALSE(ridden.mIsMountAndBeingRiddenOn) << "the camel is let go at once";
    EXPECT_EQ(camel->mRidingOnEntity_2DRPGOnly, nullptr);
    EXPECT_FALSE(camel->mIsActive) << "a mount without start-up never sets it";
}

TEST_F(MountTest, AMountWithAStartUpWaitsForItsEventAndPowersDownIntoItsInactiveIdle) {
    cMountData* machine = nullptr;
    // Adds a row to the table and returns it through the first argument; the two closing flags
    // give it a start-up and a power-down.
    DBMount::cr(machine, 1.2f, false, "machine", true, true);
    cMount* m = makeMount(machine);
    cEntity ridden, rider;
    m->mRidingOnEntity_2DRPGOnly = &ridden;
    m->mEntity = &rider;
    cEntityExtension_Mount ride;
    ride.mLinkedEntity = &rider;
    ride.mCurrentMount = m;
    ride.mState = cEntityExtension_Mount::MOUNTSTATE_STARTINGUP;
    // The mount finds the ride's state through its rider, so this link must stand before the
    // start-up event fires.
    rider.mExtension_Mount = &ride;
    bool hasStartup = false;
    testsupport::LogCapture log;
    m->anim_Set_StartUp(hasStartup);
    EXPECT_TRUE(hasStartup);
    EXPECT_EQ(playing(m), "startup");
    EXPECT_FALSE(m->mIsActive);
    // 0.45 seconds passes the event at 0.4 but not the clip's end at 0.5, so the activation comes
    // from the event and not from the clip running out.
    skeleton->state()->update(0.45f);
    EXPECT_TRUE(m->mIsActive);
    EXPECT_EQ(m->mRidingOnEntity_2DRPGOnly, nullptr);
    EXPECT_EQ(ride.mState, cEntityExtension_Mount::MOUNTSTATE_ACTIVE) << "the rider's start-up completed";
    EXPECT_EQ(playing(m), "idle");
    bool logged = false;
    // Other lines may be captured too, so the whole log is searched for this one.
    for (auto& [level, line] : log.lines)
        logged |= line == "Mount got event=startup_Complete from track=0";
    EXPECT_TRUE(logged);
    m->anim_Set_PowerDown();
    EXPECT_EQ(playing(m), "powerdown");
    EXPECT_FALSE(m->mIsActive);
    EXPECT_EQ(ride.mState, cEntityExtension_Mount::MOUNTSTATE_ACTIVE) << "a power-down clip lets the rule hub wait";
    // The ride is declared after the rider and so is destroyed first; the rider must not keep
    // pointing to it.
    rider.mExtension_Mount = nullptr;
}

TEST_F(MountTest, AMountMadeBeforeTheSplashInitialisedHasNoSkeletonWrapper) {
    // The flag has to be cleared before the mount is made, as it has no effect on a wrapper that
    // already exists.
    cAppStatus::mHasSplashBeenInit = false;
    cMount* early = makeMount(DBMountBH::rCamel);
    EXPECT_EQ(early->mSpineHelper, nullptr);
    early->anim_Set_Idle(); // skips without a skeleton
    // Being active is independent of the skeleton, so it can still be set.
    early->setActive(true);
    EXPECT_TRUE(early->mIsActive);
}
