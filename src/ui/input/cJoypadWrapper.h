#pragma once

#include <vector>

#include "platform/Math.h"

class cClickInfo;
class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cInputManager;
class cJoypadCursorLink;
class cJoypadDevice;
class cPlayer;
class cWindow;
namespace pf {
class Image;
class Object;
} // namespace pf

// A seat's joypad state: the pad bound to it, whether the player is using it, the menu cursor that
// walks the seat's open windows from button to button, its clicks, and the hotbar bank keys. Owned
// by the seat's input manager. Outside a running operation the cursor is on exactly when a button
// is focused; the focused window may outlive the cursor.
class cJoypadWrapper {
public:
    cJoypadDevice* mJoypadDevice = nullptr;
    pf::Vec2 mWorkingVector;
    cInputManager* mLinkedInputManager = nullptr;
    bool mHotbar_IsHoldingBindButton_L2 = false;
    bool mHotbar_IsHoldingBindButton_R2 = false;
    static constexpr float GUINAV_HELDDIRECTIONDELAY_INITIAL = 0.4f;
    static constexpr float GUINAV_HELDDIRECTIONDELAY_REPEATED = 0.2f;
    float mGUINav_HeldDownDirectionDelay = GUINAV_HELDDIRECTIONDELAY_INITIAL;
    bool mIsUsingJoypad = false;
    bool mIsHiddenAndInactive_WhilstTouchBeingUsed = false;
    pf::Object* mGUINav_GameObject = nullptr;
    pf::Image* mGUINav_Image = nullptr;
    pf::Vec2 mGUINav_CurrentPosition;
    cWindow* mGUINav_CurrentWindow = nullptr;
    cGUIButton* mGUINav_CurrentButton = nullptr;
    cGUIModule_CanvasGroupFader* mGUINav_CanvasFader = nullptr;
    bool mGUINav_Active = false;
    float mGUINav_VelocityX = 0.0f;
    float mGUINav_VelocityY = 0.0f;
    cJoypadCursorLink* mGUINav_CursorLink = nullptr;

    explicit cJoypadWrapper(cInputManager* inputManagerIn);
    ~cJoypadWrapper();
    cJoypadWrapper(const cJoypadWrapper&) = delete;
    cJoypadWrapper& operator=(const cJoypadWrapper&) = delete;

    void updateButtons();
    // Adds the bound pad's left stick (times the movement boost) to v; true when it adds anything.
    bool getMovement_AddToVector(pf::Vec2& v);
    // Adds the right stick while the joypad is the seat's latest method; true when non-zero.
    bool getCombat_AddToVector(pf::Vec2& v);
    bool isHoldingHotbarL1ORR1() const { return mHotbar_IsHoldingBindButton_L2 || mHotbar_IsHoldingBindButton_R2; }
    void resetAll_(bool isFromDeath);

    // Directions, repeats while held and the cursor's placement; before any click of the frame.
    void guiNav_Update();
    // A fresh face or shoulder press as a click on the focused button; true when it was consumed.
    bool guiNav_CheckForClicks(cClickInfo* clickInfoIn);
    void hotbar_HandleClicked(int hotbarSlotIndexIn, bool L2, bool R2);

    void guiNav_NotifyNewWindowActivated(cWindow* w);
    void guiNav_NotifyWindowRemoved(cWindow* w);
    void guiNav_ProcessComeIntoScope_ForceLookForNew(bool log);
    void guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
    void guiNav_SetCurrentButton(cGUIButton* bIn);
    void guiNav_SetActive(bool valIn);
    // Where the cursor is drawn this frame, trailing mGUINav_CurrentPosition; that point when it has no object.
    pf::Vec2 guiNav_GetDrawnPosition() const;
    bool guiNav_IsActive() const { return mGUINav_Active; }
    void setIsUsingJoypad(bool valIn);
    void guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(bool valIn);

    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange();
    // The rules and fishing ask for vibration; this game never shakes the pad.
    void vibration_Request(float, float) {}
    void vibration_ResetImmediately() {}

    // A window going away for good: no cursor keeps pointing at it or its buttons.
    static void staticContainer_ForgetWindow(const cWindow* windowIn);

    void init_EnsureJoypadCursorInit();
    void guiNav_SetActualGameObjectActiveBasedOnValues();
    void guiNav_SetCursorAtCurrentButton();
    bool guiNav_FindWindowDontHaveOne();
    // The pad of a seat, or none.
    static cJoypadWrapper* ofPlayer(const cPlayer* playerIn);

    void guiNav_ProcessComeIntoScope(bool log);
    void guiNav_FindNewButtonFromDir(float xDir, float yDir);
    void guiNav_ProcessDirectionPress(float xDir, float yDir, bool playAudio);
    void guiNav_UpdateCursorSmoothTransition();

private:
    // Outlives every wrapper, the seats' static ones included (never destroyed at exit).
    static std::vector<cJoypadWrapper*>& all();
    bool hasDevice() const;
    bool isOwnPlayer(const cWindow* w) const;
};
