#pragma once

// The mount state of a riding entity. The mount rules fill in the rest; the input flow only asks
// whether a rider is getting on or off and which state it is in.
class cEntityExtension_Mount {
public:
    static constexpr int STATE_RIDING = 0;
    static constexpr int STATE_ENTERING = 1;
    static constexpr int STATE_STARTINGUP = 2;
    static constexpr int STATE_IDLE = 3;
    static constexpr int STATE_EXITING = 4;

    int mState = STATE_RIDING;
    bool mIsRidingMinecart = false;
    // The ridden mount's speed factor (1 when it has none).
    float mMountSpeedMult = 1.0f;

    bool isEnteringOrExitingOrStartingUp() const {
        return mState == STATE_ENTERING || mState == STATE_STARTINGUP || mState == STATE_EXITING;
    }
    bool isRidingMinecart() const { return mIsRidingMinecart; }
    float getMountSpeedMult() const { return mMountSpeedMult; }
};
