#pragma once

#include "platform/Math.h"

class cJoypadWrapper;
class cPlayer;
class cTouch;

// One click handed to the window stack: which seat made it, where, and by which device and button.
// Each input manager reuses one record for every click of its seat, so windows keep no reference
// to it. Every set-up clears the dead flag; the flow sets it again for a dead player's clicks.
class cClickInfo {
public:
    cPlayer* mSourcePlayer = nullptr;
    // Screen pixels, the same space as window world positions.
    pf::Vec2 mScreenPixelPosition;
    bool mIsMouse = false;
    bool mMouse_LeftClick = false;
    bool mMouse_MiddleClick = false;
    bool mMouse_RightClick = false;
    cTouch* mTouch = nullptr;
    cJoypadWrapper* mJoypad = nullptr;
    bool mJoypad_Submit = false;
    bool mJoypad_Drag = false;
    bool mJoypad_Cancel = false;
    bool mJoypad_Triangle = false;
    bool mJoypad_L1 = false;
    bool mJoypad_R1 = false;
    bool mIsPlayerDead = false;

    explicit cClickInfo(cPlayer* p) : mSourcePlayer(p) {}

    // Clears the device, its buttons and the dead flag; seat and position stay.
    void reset();
    // Seat, position, device and mouse buttons of the other record (the click that started a drag).
    cClickInfo* copyClickInfo(const cClickInfo& other);
    cClickInfo* setAsMouse_LeftClick(pf::Vec2 positionIn);
    cClickInfo* setAsMouse_MiddleClick(pf::Vec2 positionIn);
    cClickInfo* setAsMouse_RightClick(pf::Vec2 positionIn);
    cClickInfo* setAsTouch(cTouch* touchIn);
    cClickInfo* setAsJoypad__(cJoypadWrapper* joypadIn, pf::Vec2 posIn, bool submit, bool drag, bool triangle,
                              bool cancel, bool l1, bool r1);
};
