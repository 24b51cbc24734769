/*
 * Ties an entity to what it rides, either a mount or a minecart map object, and creates and drops
 * the extension that holds this link. The two setters exclude each other: each can clear the
 * other's ride before taking its own, and both keep the ride's reference to its rider in step.
 */
#include "entities/cEntityExtension_Mount.h"

#include <memory>

#include "entities/cMount.h"
#include "entities/cMountData.h"

#include "entities/cEntity.h"
#include "platform/Collider.h"
#include "rules/cGameChanger.h"
#include "world/cMapObject.h"
#include "world/cMapPosition.h"

float cEntityExtension_Mount::getMountSpeedMult() const {
    // The current mount's own data wins over the stored multiplier.
    if (mCurrentMount && mCurrentMount->mMountData) return mCurrentMount->mMountData->mSpeedMult;
    return mMountSpeedMult;
}

void cEntityExtension_Mount::setMount(cMount* mountIn, bool doResetCheck) {
    // Passing false keeps the two setters from calling each other without end.
    if (doResetCheck) setMount_MapObject(nullptr, false);
    // A mount left behind must not keep steering after its old rider.
    if (mCurrentMount && mCurrentMount != mountIn && mCurrentMount->mEntity == mLinkedEntity)
        mCurrentMount->mEntity = nullptr;
    mCurrentMount = mountIn;
    if (mountIn) mountIn->mEntity = mLinkedEntity;
}

void cEntityExtension_Mount::setMount_MapObject(cMapObject* minecartIn, bool doResetCheck) {
    if (doResetCheck) setMount(nullptr, false);
    // The old cart is released only while it still names this entity as its rider.
    if (mCurrentMount_MapObject && mCurrentMount_MapObject != minecartIn &&
        mCurrentMount_MapObject->mMount_BeingRiddenByEntity == mLinkedEntity)
        cGameChanger::mount_MinecartHelper_SetMinecartAsAboutToMove(mCurrentMount_MapObject, false);
    mCurrentMount_MapObject = minecartIn;
    mIsRidingMinecart = minecartIn != nullptr;
    if (!minecartIn) return;
    if (minecartIn->mMapPosition) {
        // The fraction is cut off: a map x of 7.9 gives tile 7.
        mMinecart_CurrentTileX = static_cast<int>(minecartIn->mMapPosition->mX);
        mMinecart_CurrentTileY = static_cast<int>(minecartIn->mMapPosition->mY);
    }
    minecartIn->mMount_BeingRiddenByEntity = mLinkedEntity;
    // The rider sits inside the cart: its own body must not push against the cart's cell or the track walls.
    if (mLinkedEntity && mLinkedEntity->mCollider) mLinkedEntity->mCollider->setEnabled(false);
    cGameChanger::mount_MinecartHelper_SetMinecartAsAboutToMove(minecartIn, true);
}

void cEntityExtension_Mount::clear() {
    // Passing true also goes through setMount(), which unlinks the mount from its rider.
    setMount_MapObject(nullptr, true);
    mCurrentMount = nullptr;
}

// A minecart does not count here; it is held in a separate field.
bool cEntity::isInMount() const {
    return mExtension_Mount && mExtension_Mount->mCurrentMount;
}

cEntityExtension_Mount* cEntity::mountExtension_Get() {
    if (!mExtension_Mount) {
        // The owned object is kept and reset for reuse; mExtension_Mount alone tells whether it is
        // active.
        if (!mExtension_Mount_Owned) mExtension_Mount_Owned = std::make_unique<cEntityExtension_Mount>();
        *mExtension_Mount_Owned = cEntityExtension_Mount{};
        // Set after the reset, which would wipe it.
        mExtension_Mount_Owned->mLinkedEntity = this;
        mExtension_Mount = mExtension_Mount_Owned.get();
    }
    return mExtension_Mount;
}

void cEntity::mountExtension_Delete() {
    // Clearing comes first, while the links to the ride can still be reached.
    if (mExtension_Mount) mExtension_Mount->clear();
    mExtension_Mount = nullptr;
}
