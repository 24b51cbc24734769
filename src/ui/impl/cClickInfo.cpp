/*
 * Fills one click record from a mouse, touch or joypad event. Each setter calls reset first, so no
 * device flag from an earlier event survives, then writes its own fields and returns this object
 * so the call can be chained.
 */
#include "ui/cClickInfo.h"

#include "input/cTouch.h"

// mSourcePlayer and mScreenPixelPosition are not cleared. The player therefore carries over from
// one event to the next, and each setter has to supply the position itself.
void cClickInfo::reset() {
    mIsMouse = false;
    mMouse_LeftClick = false;
    mMouse_MiddleClick = false;
    mMouse_RightClick = false;
    mTouch = nullptr;
    mJoypad = nullptr;
    mJoypad_Submit = false;
    mJoypad_Drag = false;
    mJoypad_Cancel = false;
    mJoypad_Triangle = false;
    mJoypad_L1 = false;
    mJoypad_R1 = false;
    mIsPlayerDead = false;
}

cClickInfo* cClickInfo::copyClickInfo(const cClickInfo& other) {
    mSourcePlayer = other.mSourcePlayer;
    mScreenPixelPosition = other.mScreenPixelPosition;
    mIsMouse = other.mIsMouse;
    mJoypad = other.mJoypad;
    mTouch = other.mTouch;
    mMouse_LeftClick = other.mMouse_LeftClick;
    mMouse_MiddleClick = other.mMouse_MiddleClick;
    mMouse_RightClick = other.mMouse_RightClick;
    return this;
}

cClickInfo* cClickInfo::setAsMouse_LeftClick(pf::Vec2 positionIn) {
    reset();
    mScreenPixelPosition = positionIn;
    mIsMouse = true;
    mMouse_LeftClick = true;
    return this;
}

cClickInfo* cClickInfo::setAsMouse_MiddleClick(pf::Vec2 positionIn) {
    reset();
    mScreenPixelPosition = positionIn;
    mIsMouse = true;
    mMouse_MiddleClick = true;
    return this;
}

cClickInfo* cClickInfo::setAsMouse_RightClick(pf::Vec2 positionIn) {
    reset();
    mScreenPixelPosition = positionIn;
    mIsMouse = true;
    mMouse_RightClick = true;
    return this;
}

// With a null touch the position keeps its previous value, since reset does not clear it. The
// touch is held as a plain pointer, so it must outlive the use of this record.
cClickInfo* cClickInfo::setAsTouch(cTouch* touchIn) {
    reset();
    mTouch = touchIn;
    if (touchIn) mScreenPixelPosition = touchIn->mPosition_OrmetScreenPixels;
    return this;
}

cClickInfo* cClickInfo::setAsJoypad__(cJoypadWrapper* joypadIn, pf::Vec2 posIn, bool submit, bool drag, bool triangle,
                                      bool cancel, bool l1, bool r1) {
    reset();
    mScreenPixelPosition = posIn;
    mJoypad = joypadIn;
    mJoypad_Submit = submit;
    mJoypad_Drag = drag;
    mJoypad_Triangle = triangle;
    mJoypad_Cancel = cancel;
    mJoypad_L1 = l1;
    mJoypad_R1 = r1;
    return this;
}
