/*
 * Drives one mount's skeleton animation and the state changes tied to it. onCreate finds the
 * skeleton and routes its events to anim_HandleEvent; the anim_Set calls then start animations,
 * and the startup_Complete event marks the mount active and asks cGameChanger to let the rider
 * enter. update passes that active state on to the turret and the beam. The skeleton helper,
 * turret and beam are tested before they are dereferenced, since a mount may have none of them.
 */
#include "entities/cMount.h"

#include "app/api/cAppStatus.h"
#include "content/DBMountBH.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cMountData.h"
#include "entities/cSpineHelper.h"
#include "platform/AnimationState.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SortingGroup.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "world/c2DSideScroller_Turret.h"
#include "world/cUFOBeam.h"

// Defined here because the header only forward-declares cSpineHelper, and destroying the
// unique_ptr to it needs the complete type.
cMount::cMount() = default;
cMount::~cMount() = default;

void cMount::onCreate() {
    // Templates are also built while the splash prepares the pools; a mount made then stays without its skeleton.
    if (!cAppStatus::mHasSplashBeenInit) return;
    pf::Object* o = object();
    mSortingGroup = o->getComponent<pf::SortingGroup>();
    mInitialSpawnPosition = o->position();
    const auto& kids = o->children();
    // Without a child at this index, or without a skeleton on it, mSpineHelper stays null and play
    // does nothing.
    if (kids.size() > static_cast<size_t>(CHILDINDEX_SPINE))
        if (auto* skeleton = kids[static_cast<size_t>(CHILDINDEX_SPINE)]->getComponent<pf::SkeletonAnimation>()) {
            mSpineHelper_Owned = std::make_unique<cSpineHelper>(
                skeleton, [this](pf::TrackEntry* t, const std::string& n) { anim_HandleEvent(t, n); });
            mSpineHelper = mSpineHelper_Owned.get();
        }
    DBMountBH::animExtra_PlayInit(mMountData, mSpineHelper);
}

void cMount::play(const std::string& nameIn, bool loopIn) {
    if (mSpineHelper) mSpineHelper->play(nameIn, loopIn, 0, true, false, true, 1, false, 1, false);
}

void cMount::setSortingLayer(int layerIdIn) {
    if (mSortingGroup) mSortingGroup->setSortingLayer(layerIdIn);
}

// Clears the ridden creature for both values. Called before anim_Set_PowerDown, it leaves that
// method no creature to release.
void cMount::setActive(bool valIn) {
    mRidingOnEntity_2DRPGOnly = nullptr;
    mIsActive = valIn;
}

void cMount::setTurretActive(bool valIn) {
    if (mTurret) mTurret->setActive(valIn, false);
}

void cMount::anim_Set_EntityEntering() {
    play("entity_Entering", true);
}

// Reports through hasStartupAnim whether a start-up plays. The turret is switched on either way,
// but update runs it only once mIsActive is set.
void cMount::anim_Set_StartUp(bool& hasStartupAnim) {
    const bool startup = mMountData && mMountData->mHasStartup;
    if (startup) play("startup", false);
    DBMountBH::animExtra_PlayStartup(mMountData, mSpineHelper);
    setTurretActive(true);
    hasStartupAnim = startup;
}

void cMount::anim_Set_PowerDown() {
    if (mMountData && mMountData->mHasStartup) {
        play("powerdown", false);
        // Queued behind the power-down; play would clear the queue and replace the running
        // animation.
        if (mSpineHelper) mSpineHelper->queue("idle_Inactive", true, 0);
    } else if (mRidingOnEntity_2DRPGOnly) {
        // Without a power-down the ridden creature is let go at once: its moving stops and its label returns.
        cGameChanger::mount_SetupMountee_Deactivated(mRidingOnEntity_2DRPGOnly);
    }
    // Cleared only now because the branch above still needs the pointer.
    mRidingOnEntity_2DRPGOnly = nullptr;
    mIsActive = false;
    setTurretActive(false);
}

void cMount::anim_Set_Idle() {
    play("idle", true);
}

void cMount::anim_HandleEvent(pf::TrackEntry* entry, const std::string& eventName) {
    cUtil::log("Mount got event=" + eventName + " from track=" + std::to_string(entry ? entry->trackIndex() : -1));
    if (eventName == "startup_Complete") {
        mRidingOnEntity_2DRPGOnly = nullptr;
        mIsActive = true;
        cGameChanger::mount_RequestEnter_StartupComple(mEntity);
    } else if (eventName == "clearCannotInterrupt_Track2") {
        cUtil::log("REsetting thith");
        if (mSpineHelper) mSpineHelper->reset_InteruptTrack(2);
    }
}

void cMount::ufoBeam_SetShouldBeOn(bool valIn) {
    if (mUFOBeam) mUFOBeam->setShouldBeOn(valIn);
}

void cMount::update() {
    // The turret runs only while the mount is active; the beam is updated in both states and
    // receives the flag.
    if (mTurret && mIsActive) mTurret->updateManual(mEntity, pf::Time::deltaTime());
    if (mUFOBeam) mUFOBeam->updateManual(mIsActive);
}
