#pragma once

#include "platform/Math.h"

class cClickInfo;
class cGUIButton;
class cInputManager;
class cJoypadDevice;
class cWindow;

// A seat's joypad state: the pad bound to it, whether the player is using it, the joypad menu
// cursor and the hotbar bank keys. Owned by the seat's input manager.
class cJoypadWrapper {
public:
    cInputManager* mLinkedInputManager = nullptr;
    cJoypadDevice* mJoypadDevice = nullptr;
    bool mIsUsingJoypad = false;
    bool mGUINav_Active = false;
    cWindow* mGUINav_CurrentWindow = nullptr;
    cGUIButton* mGUINav_CurrentButton = nullptr;
    bool mHotbar_IsHoldingBindButton_L2 = false;
    bool mHotbar_IsHoldingBindButton_R2 = false;

    explicit cJoypadWrapper(cInputManager* inputManagerIn) : mLinkedInputManager(inputManagerIn) {}

    // Adds the bound pad's left stick (times the movement boost) to v; true when it adds anything.
    bool getMovement_AddToVector(pf::Vec2& v) const;
    // Adds the right stick while the joypad is the seat's latest method; true when non-zero.
    bool getCombat_AddToVector(pf::Vec2& v) const;
    bool guiNav_CheckForClicks(cClickInfo* clickInfoIn);
    void guiNav_ProcessComeIntoScope_ForceLookForNew(bool forceIn);
    void guiNav_SetActive(bool valIn);
    // The cursor's focus rules arrive with joypad navigation; until then an opening changes no focus. LATER(ui)
    void guiNav_NotifyNewWindowActivated(cWindow*) {}
    // A window leaving the stack takes the cursor's focus with it.
    void guiNav_NotifyWindowRemoved(cWindow* windowIn) {
        if (mGUINav_CurrentWindow != windowIn) return;
        mGUINav_CurrentWindow = nullptr;
        mGUINav_CurrentButton = nullptr;
    }
    void guiNav_Update();
    void hotbar_HandleClicked(int slotIn, bool l2In, bool r2In);
    void resetAll_(bool isFromDeath);
    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange();
    void setIsUsingJoypad(bool valIn);
    void updateButtons();
    // Vibration is accepted and does nothing in this build.
    void vibration_Request(float /*durationIn*/, float /*strengthIn*/) {}
};
