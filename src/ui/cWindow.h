#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cAction;
class cClickInfo;
class cGUIButton;
class cGUIButton_GameSaveSlot;
class cGUIButton_InvSlot;
class cGUIButton_MapCursor;
class cGUIButton_Slider;
class cGUIButton_Toggle;
class cGUIModule_CanvasGroupFader;
class cJoypadExtension_Window;
class cPlayer;
class cPlayerWindowCollection;
namespace pf {
class Label;
class Object;
class RectTransform;
} // namespace pf

// The base of every window: its place on the global window stack, how much it blocks (passive,
// non-critical or critical), the seat it serves, its buttons and backdrop, its placement from two
// screen anchors and its slide-in. Windows open and close only through setActive and its variants,
// which go through the stack; a window builds its buttons once in fullyInit on its first opening.
class cWindow : public pf::Component {
public:
    static constexpr int WINDOWTYPE_PASSIVE = 0;
    static constexpr int WINDOWTYPE_NONCRITICAL = 1;
    static constexpr int WINDOWTYPE_CRITICAL = 2;
    static constexpr int AUDIOTYPE_NONE = 0;
    static constexpr int AUDIOTYPE_NORMALCLICK = 1;
    static constexpr int AUDIOTYPE_PAGETURN = 2;
    static constexpr int AUDIOTYPE_CONFIRM = 3;
    static constexpr int AUDIOTYPE_BACK = 4;
    static constexpr int AUDIOTYPE_SAVEGAME = 5;
    // Window clicks hit a little outside the drawn button.
    static constexpr float CLICK_SURPLUSMULT = 1.09f;

    cPlayer* mLinkedPlayer = nullptr;
    int mWindowType = WINDOWTYPE_NONCRITICAL;
    bool mIsActive = false;
    // While set, asking for the state the window is already in does nothing.
    bool mIsActive_HASBEENSETYET = true;
    bool mHasFullyInit = false;
    bool mPushWindowToTopIfClicked = true;
    bool mResetPositionEverytimeSetActive = true;
    bool mEnsureWithinSafeZone = true;
    pf::RectTransform* mRectTransform = nullptr;
    // An unclaimed click of the window's own seat goes no further down the stack.
    bool mDontAllowButtonClicksPastThis = false;
    bool mCanBeClickedWhenPlayerIsDead = false;
    cPlayerWindowCollection* mUsePlayerWindowCollectionScaling = nullptr;
    bool mForceAffect2PlayerwindowEvenIfPassive = false;
    // Not in the button list; tried after every button.
    cGUIButton* mButton_Backdrop = nullptr;
    std::vector<std::unique_ptr<cGUIButton>> mContainer_Buttons;
    float mPositionAnchorX = 0.5f;
    float mPositionAnchorY = 0.5f;
    float mPositionMoveSpeedX = 0.0f;
    float mPositionMoveSpeedY = 0.0f;
    int mWindowPositionSet_FromScreenResolutionChange_LastSyncedH = 0;
    bool mAutoMove_Active = false;
    // False while a slide is still far from its target.
    bool mAutoMove_ClickEnabled = true;
    pf::Vec2 mAutoMove_TargetPosition;
    pf::Vec2 mOnScreenPosition_FromWindowPositionSet;
    pf::Vec2 mOriginalLocalScale{1.0f, 1.0f};
    cGUIModule_CanvasGroupFader* mCanvasGroupFader = nullptr;
    float mLastSyncedUserTargetScale = 1.0f;
    cJoypadExtension_Window* mExtension_Joypad = nullptr;
    bool mSmartBox_ShouldBeToTheLeft = false;
    bool mAutoPushToTop = false;

    cWindow();
    ~cWindow() override;

    virtual void fullyInit() {}
    // The start every window's fullyInit shares: false when the window has been built already; otherwise marks
    // it built and sets its two screen anchors, so the window can build its buttons and place itself.
    bool fullyInit_Begin(float anchorXIn, float anchorYIn);
    virtual void setActive(bool valIn, bool notifyJoypad);
    virtual void setActive_OverrideWindowType(bool valIn, bool notifyJoypad, int windowTypeIn);
    virtual void onActivated() {}
    virtual void onDeactivated() {}
    // Whether the window claimed the click on that button.
    virtual bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn);
    virtual void onBackdropClicked(cClickInfo*) {}
    virtual void button_HandleNewHoverFromJoypad(cGUIButton*, pf::Vec2) {}
    virtual void button_HandleCancelOrBackRequest(cClickInfo*) {}
    virtual cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) { return nullptr; }
    virtual void joypad_NotifyHasStartedUsing(bool) {}
    virtual void updateManual2() {}

    // For a single window either seat may use: relinks it without running a subclass's setActive.
    void setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(bool valIn, cPlayer* playerOverrideIn);
    void toggleActive();
    void setPlayer(cPlayer* playerIn) { mLinkedPlayer = playerIn; }
    // The activation step; only the stack calls it.
    void setActive_FromGUIManager(bool valIn, bool notifyJoypad);
    bool isInArray(const std::vector<cWindow*>& windowsIn) const;
    bool isInArray(const std::vector<cWindow*>* windowsIn) const;

    cGUIButton* backdrop_Create(pf::Object* transformIn, std::shared_ptr<cAction> action_OnPressedIn);
    // autoCreateText: the child index of the label, or -1 for none.
    cGUIButton* button_CreateFromUIImageTransform(pf::Object* transformIn, std::shared_ptr<cAction> action_OnPressedIn,
                                                  int autoCreateText, int audioType);
    cGUIButton* button_CreateFromUIImageTransform_AsThumbpad(pf::Object* transformIn,
                                                             std::shared_ptr<cAction> action_OnPressedIn,
                                                             int audioType);
    // An item slot button (cGUIButton_InvSlot) made from the transform and registered.
    cGUIButton_InvSlot* button_CreateFromUIImageTransform_AsInvSlot(pf::Object* transformIn,
                                                                    std::shared_ptr<cAction> action_OnPressedIn,
                                                                    int audioType);
    // A full-map marker (cGUIButton_MapCursor) made from the transform and registered.
    cGUIButton_MapCursor* button_CreateFromUIImageTransform_AsMapCursor(pf::Object* transformIn,
                                                                        std::shared_ptr<cAction> action_OnPressedIn,
                                                                        int autoCreateText, int audioType);
    // A two-sided switch (cGUIButton_Toggle); either override stands in for the child picture of its side.
    cGUIButton_Toggle* button_CreateFromUIImageTransform_AsToggle(pf::Object* transformIn,
                                                                  std::shared_ptr<cAction> action_OnPressedIn,
                                                                  pf::Object* transformLeftOverride,
                                                                  pf::Object* transformRightOverride, int audioType);
    // A slider (cGUIButton_Slider) for the linked value type, with its percentage label, made and registered.
    cGUIButton_Slider* button_CreateFromUIImageTransform_AsSlider(pf::Object* transformIn, int linkedValueTypeIn,
                                                                  std::shared_ptr<cAction> action_OnPressedIn,
                                                                  pf::Label* percentageLabelIn, int audioType);
    // A save slot button (cGUIButton_GameSaveSlot) for the slot index, its fading group child may be none; made by
    // the saves folder, which owns the button, and registered here.
    cGUIButton_GameSaveSlot*
    button_CreateFromUIImageTransform_AsGameSaveSlot(pf::Object* transformIn, int slotIndexIn,
                                                     std::shared_ptr<cAction> action_OnPressedIn,
                                                     pf::Object* canvasGroupTransformIn, int audioType);
    // Registers a button made elsewhere (window kinds with their own button classes).
    cGUIButton* button_Register(std::unique_ptr<cGUIButton> buttonIn);
    void buttons_RecalcAllPixelSizes();
    // The window's joypad navigation, made once with the navigation type; later calls return it.
    cJoypadExtension_Window* joypad_CreateExtension(int navigationType);

    bool button_CheckClicks(cClickInfo* clickInfoIn);
    // The cursor already sits on the button: no seat or hit test. False while a slide disables
    // clicks, though the button's action has run.
    bool button_ProcessClickFromJoypad(cGUIButton* bIn, cClickInfo* clickInfoIn);
    bool button_GetIsOver(pf::Vec2 screenPositionIn, cWindow*& windowRef, cGUIButton*& buttonRef, float surplusMult);

    void sfx_PlayClick(cGUIButton* bIn, float volMult);
    void sfx_PlayGenericBack();
    void sfx_PlayGenericError();

    void windowPosition_Set();
    void windowPosition_Set_AutoFromScreenResolutionChange();
    void windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    void windowPosition_SetAutoMove(pf::Vec2 targetPositionIn);
    void windowPosition_ForceDisableAutomove();
    void windowPosition_MoveTo(pf::Vec2 rectTransformPositionIn);
    void windowPosition_AutoMoveUpdate();
    // The follow step of a detail panel beside another window (cWindow_Follow.cpp): damped towards
    // the target, kept clear of w's backdrop on the side w asks for, and with checkScreenYToo kept
    // between yBottom and the screen height less yTop (GUI units).
    void windowPosition_MoveTo_EnsureBetween_LeftAndRight(pf::Vec2 rectTransform_TARGET_PositionIn, cWindow* w,
                                                          bool checkScreenYToo, float yTop, float yBottom);

    // The base per-frame step: slide, re-placement after a user-scale change, push to top.
    void update() override;
    void onDestroy() override;

    // The window's world position in screen pixels (its pivot).
    pf::Vec2 getWorldPosition() const;
    void setWorldPosition(pf::Vec2 p);

private:
    std::unique_ptr<cGUIButton> mBackdropOwned;
    std::unique_ptr<cJoypadExtension_Window> mExtension_JoypadOwned;
    void runButtonAction(cGUIButton* bIn);
    cGUIButton* registerButton(std::unique_ptr<cGUIButton> b, std::shared_ptr<cAction> actionIn);
};
