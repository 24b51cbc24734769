#pragma once

#include "platform/Math.h"

class cPlayer;
class cTouch;

// One click handed to the window stack: where it happened and by which device. Each seat keeps one
// record and refills it for every click it offers, so windows may keep no reference to it.
class cClickInfo {
public:
    cPlayer* mPlayer = nullptr;
    pf::Vec2 mPosition;
    bool mMouse_Left = false;
    bool mMouse_Right = false;
    cTouch* mTouch = nullptr;
    // Set for joypad clicks (the cursor's submit, shoulder buttons and the like).
    bool mJoypad = false;
    bool mJoypad_L1 = false;
    bool mJoypad_R1 = false;
    bool mIsPlayerDead = false;

    explicit cClickInfo(cPlayer* playerIn) : mPlayer(playerIn) {}

    cClickInfo* setAsMouse_LeftClick(pf::Vec2 positionIn, bool isPlayerDeadIn);
    cClickInfo* setAsMouse_RightClick(pf::Vec2 positionIn, bool isPlayerDeadIn);
    cClickInfo* setAsTouch(cTouch* touchIn, pf::Vec2 positionIn, bool isPlayerDeadIn);
    cClickInfo* setAsJoypad(pf::Vec2 positionIn, bool l1In, bool r1In, bool isPlayerDeadIn);

private:
    void clearDevice();
};
