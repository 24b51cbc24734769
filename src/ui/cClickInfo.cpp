/*
 * Refills one click record in place: each setter wipes the previous device, stores its own along
 * with position and dead flag, and returns the record so the call can be passed straight on.
 */
#include "ui/cClickInfo.h"

// Without this, a reused record could show two devices at once. Position and dead flag stay, since
// every setter overwrites them.
void cClickInfo::clearDevice() {
    mMouse_Left = false;
    mMouse_Right = false;
    mTouch = nullptr;
    mJoypad = false;
    mJoypad_L1 = false;
    mJoypad_R1 = false;
}

cClickInfo* cClickInfo::setAsMouse_LeftClick(pf::Vec2 positionIn, bool isPlayerDeadIn) {
    clearDevice();
    mMouse_Left = true;
    mPosition = positionIn;
    mIsPlayerDead = isPlayerDeadIn;
    return this;
}

cClickInfo* cClickInfo::setAsMouse_RightClick(pf::Vec2 positionIn, bool isPlayerDeadIn) {
    clearDevice();
    mMouse_Right = true;
    mPosition = positionIn;
    mIsPlayerDead = isPlayerDeadIn;
    return this;
}

cClickInfo* cClickInfo::setAsTouch(cTouch* touchIn, pf::Vec2 positionIn, bool isPlayerDeadIn) {
    clearDevice();
    mTouch = touchIn;
    mPosition = positionIn;
    mIsPlayerDead = isPlayerDeadIn;
    return this;
}

cClickInfo* cClickInfo::setAsJoypad(pf::Vec2 positionIn, bool l1In, bool r1In, bool isPlayerDeadIn) {
    clearDevice();
    mJoypad = true;
    mJoypad_L1 = l1In;
    mJoypad_R1 = r1In;
    mPosition = positionIn;
    mIsPlayerDead = isPlayerDeadIn;
    return this;
}
