#pragma once

#include "world/cMapPosition.h"

class cItem;
class cMapItem;

// The glide of a freshly dropped item from where it fell to where it comes to rest: in a straight line over
// 0.3 s of world time, growing from nothing and settling from a little above the floor. Owned by the item.
class cMapItem_FallingExtension {
public:
    cMapPosition mMapPosition_FallingFrom;
    cMapPosition mMapPosition_FallingTo;
    cMapPosition mMapPosition_Current;
    cItem* mLinkedItem = nullptr;
    float mTimeLeft = 0.3f;
    float mMaxDuration = 0.3f;
    // Height above the floor in tiles northward (negative is higher on screen).
    float mCurrent_YHeightOffset = -0.2f;
    float mMAX_YHeightOffset = -0.2f;

    cMapItem_FallingExtension(cItem* itemIn, const cMapPosition& sourcePosIn, const cMapPosition& targetPosIn);

    // One step of the glide, moving the item and its view; false once the item has landed.
    bool updateManual_ReturnFalseIfNoLongerActive(cMapItem* mapItemIn);
};
