#pragma once

#include "platform/Math.h"

class cEntity;
class cMapObject;
class cMount;

// What a riding entity rides (a mount creature or a minecart) and the state the mount rules drive it through.
class cEntityExtension_Mount {
public:
    static constexpr int MOUNTSTATE_INACTIVE = 0;
    static constexpr int MOUNTSTATE_ENTERING = 1;
    static constexpr int MOUNTSTATE_STARTINGUP = 2;
    static constexpr int MOUNTSTATE_ACTIVE = 3;
    static constexpr int MOUNTSTATE_EXITING = 4;
    // The short names the input flow's tests ask by.
    static constexpr int STATE_ENTERING = MOUNTSTATE_ENTERING;
    static constexpr int STATE_STARTINGUP = MOUNTSTATE_STARTINGUP;
    static constexpr int STATE_EXITING = MOUNTSTATE_EXITING;

    int mState = MOUNTSTATE_INACTIVE;
    cEntity* mLinkedEntity = nullptr;
    cMount* mCurrentMount = nullptr;
    cMapObject* mCurrentMount_MapObject = nullptr;
    pf::Vec2 mMinecart_Direction{};
    int mMinecart_CurrentTileX = 0;
    int mMinecart_CurrentTileY = 0;
    bool mIsRidingMinecart = false;
    // The speed factor when the ridden mount has no row (1).
    float mMountSpeedMult = 1.0f;

    bool isEnteringOrExitingOrStartingUp() const {
        return mState == STATE_ENTERING || mState == STATE_STARTINGUP || mState == STATE_EXITING;
    }
    bool isRidingMinecart() const { return mIsRidingMinecart || mCurrentMount_MapObject != nullptr; }
    // The ridden mount row's factor (the camel's 1.8), else mMountSpeedMult.
    float getMountSpeedMult() const;
    // Rides a mount character; with doResetCheck a minecart ridden so far is let go first.
    void setMount(cMount* mountIn, bool doResetCheck);
    // Rides a minecart (none: lets go of the one ridden): the previous cart is parked, the new one's tile is
    // recorded, it takes this entity as its rider, the rider's collider goes off and the cart is marked moving.
    void setMount_MapObject(cMapObject* minecartIn, bool doResetCheck);
    // Lets go of whatever is ridden; a minecart this entity rode is parked.
    void clear();
};
