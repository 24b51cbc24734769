/*
 * Moves a dropped item along a straight line by the time it has left, writing each step to the
 * item's own map position and then to its view, if there is one. cMapItem::update calls it and
 * discards it once it returns false.
 */
#include "world/cMapItem_FallingExtension.h"

#include "core/cGameTimer.h"
#include "items/cItem.h"
#include "platform/Time.h"
#include "world/cMapItem.h"

cMapItem_FallingExtension::cMapItem_FallingExtension(cItem* itemIn, const cMapPosition& sourcePosIn,
                                                     const cMapPosition& targetPosIn)
    : mLinkedItem(itemIn) {
    mMapPosition_FallingFrom.set(sourcePosIn);
    mMapPosition_FallingTo.set(targetPosIn);
    mMapPosition_Current.set(sourcePosIn);
}

bool cMapItem_FallingExtension::updateManual_ReturnFalseIfNoLongerActive(cMapItem* mapItemIn) {
    // World time: slow motion slows the fall.
    mTimeLeft -= pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic;
    if (mTimeLeft <= 0.0f) {
        // Lands exactly on the target whatever the last frame's length, but keeps the map index
        // the glide started with.
        mMapPosition_Current.set(mMapPosition_FallingTo.mX, mMapPosition_FallingTo.mY, mMapPosition_Current.mMapIndex);
        if (mLinkedItem) mLinkedItem->mMapPosition.set(mMapPosition_Current);
        mCurrent_YHeightOffset = 0.0f;
        if (mapItemIn) {
            mapItemIn->setScale(1.0f);
            mapItemIn->syncPosition();
        }
        return false;
    }
    // Runs from 1 down to 0. With 0.075 s left of 0.3 it is 0.25: a quarter of the way remains,
    // the height is -0.05 and the view is at 0.75 of its size.
    const float t = mTimeLeft / mMaxDuration;
    const float x = mMapPosition_FallingTo.mX + t * (mMapPosition_FallingFrom.mX - mMapPosition_FallingTo.mX);
    const float y = mMapPosition_FallingTo.mY + t * (mMapPosition_FallingFrom.mY - mMapPosition_FallingTo.mY);
    mMapPosition_Current.set(x, y, mMapPosition_Current.mMapIndex);
    if (mLinkedItem) mLinkedItem->mMapPosition.set(mMapPosition_Current);
    mCurrent_YHeightOffset = t * mMAX_YHeightOffset;
    if (mapItemIn) {
        mapItemIn->setScale(1.0f - t);
        mapItemIn->syncPosition();
    }
    return true;
}
