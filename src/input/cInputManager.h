/*
 * Declares the object that gathers one seat's input and offers it to the rest of the game as
 * flags, vectors and button queries. Buttons point back to their manager: a button with a joypad
 * menu direction asks isGUINavActive before it reads the stick, and a mouse button reports its use
 * through setMostRecentlyUsedInputMethod_MouseKB. Press and release flags on a button describe a
 * single frame, so the buttons have to be updated before code that reads them in that frame. The
 * raw pointers here carry no ownership; what the manager owns sits in unique_ptr or is held by
 * value.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/cDataContainer.h"
#include "input/cInputManagerButton.h"
#include "input/cTouch.h"
#include "platform/Math.h"

class cPlayer;
class cClickInfo;
class cJoypadWrapper;
class cWindow;
class cGUIButton;
class cWindow_KeyboardRemap_Sub;
namespace pf {
class Sprite;
}

// Everything one seat's input means in the current frame: its mouse and keyboard buttons, the
// tracked touches, the joypad wrapper, the most recently used input method, the movement and
// combat vectors and the control gates. The only source of a player's input for other code.
class cInputManager {
public:
    static constexpr int MOSTRECENTLYUSEDINPUTMETHOD_NONEYET = 0;
    static constexpr int MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB = 1;
    static constexpr int MOSTRECENTLYUSEDINPUTMETHOD_TOUCH = 2;
    static constexpr int MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD = 3;

    // Not owned, and null until it is assigned.
    cPlayer* mLinkedPlayer = nullptr;
    bool mAnyKeyPressed = false;
    pf::Vec2 mMovementVector;
    pf::Vec2 mMovementVector_GUI;
    // Declared ahead of the mouse buttons, so it is constructed before them and destroyed after
    // them. A button that is given a container adds itself in its own constructor, which needs a
    // container that is already alive.
    cDataContainer mButtonContainer{20};
    int mMostRecentlyUsedInputMethod = MOSTRECENTLYUSEDINPUTMETHOD_NONEYET;
    bool mGUIClickedThisFrame = false;
    pf::Vec2 mCombatVector;
    pf::Vec2 mCombatVector_Preview;
    bool mCombatPressed_WasActivatedFromALegitimateClick = false;
    bool mCombatPressed = false;
    std::unique_ptr<cClickInfo> mClickInfo;
    // Two slots, so at most two fingers can be tracked at once. A slot starts out null.
    std::array<std::unique_ptr<cTouch>, 2> mTouch;
    std::unique_ptr<cJoypadWrapper> mJoypadWrapper;
    pf::Vec2 mMousePos_OrmetScreenPixels;
    pf::Vec2 mMousePos_OrmetCameraUnits_FromCurrentControllingEntity;

    // The mouse buttons are held by value and their class has no default constructor, so the
    // manager's constructor has to initialise all three explicitly.
    cInputManagerButton mButton_MouseButtonLeft;
    cInputManagerButton mButton_MouseButtonRight;
    cInputManagerButton mButton_MouseButtonMiddle;
    // The keyboard pointers start as null and own nothing. Code that follows one depends on it
    // having been assigned first.
    cInputManagerButton* mButtonKB_Inventory = nullptr;
    cInputManagerButton* mButtonKB_Interact = nullptr;
    cInputManagerButton* mButtonKB_Interact_Alternative = nullptr;
    cInputManagerButton* mButtonKB_InteractionToggle = nullptr;
    cInputManagerButton* mButtonKB_Escape = nullptr;
    cInputManagerButton* mButtonKB_ToggleCharacter = nullptr;
    cInputManagerButton* mButtonKB_RollJump = nullptr;
    cInputManagerButton* mButtonKB_Map = nullptr;
    cInputManagerButton* mButtonKB_QuickSave = nullptr;
    cInputManagerButton* mButtonKB_Up = nullptr;
    cInputManagerButton* mButtonKB_Down = nullptr;
    cInputManagerButton* mButtonKB_Left = nullptr;
    cInputManagerButton* mButtonKB_Right = nullptr;
    // The braces set all ten pointers to null; without them the array would start with
    // indeterminate values. Valid indices are 0 to 9.
    std::array<cInputManagerButton*, 10> mButton_Hotbar{};

    bool mHasKeyboardAndMouse = false;
    bool mFishingTouchControl_Pressed = false;
    bool mFishingTouchControl_Pressed_WasFreshClick = false;

    // Every gate starts false. For the Can flags that means not permitted until something grants
    // it, while for the Is flags it means that the state does not apply.
    bool mControl_IsChangingStage = false;
    bool mControl_IsEnteringExitingMount = false;
    bool mControl_IsEntityDead = false;
    bool mControl_IsDoingStringInput = false;
    bool mControl_IsDoingStringInput_IsMyPlayer = false;
    bool mControl_CanDoMovementAndCombat = false;
    bool mControl_IsPausedOverall = false;
    bool mControl_CanOpenOptions = false;
    bool mControl_CanQuickSave = false;
    bool mControl_CanDoHotbarInput = false;
    bool mControl_CanDoDialogueInput = false;
    bool mControl_IsWaitingForXboxOne = false;
    bool mControl_Joypad_CanExpandHotbars = false;

    cInputManager(cPlayer* pIn, bool isMainPlayer);
    // Has to be defined where cClickInfo and cJoypadWrapper are complete types. Both are only
    // forward declared here, and their unique_ptr members cannot delete an incomplete type.
    ~cInputManager();
    // A button stores the address of its manager, and a container is handed the address of the
    // button itself. A member-wise copy would leave such pointers aimed at the old object, so
    // copying is ruled out.
    cInputManager(const cInputManager&) = delete;
    cInputManager& operator=(const cInputManager&) = delete;

    // The entry is taken by reference, so there must be one. A button linked to a remap entry
    // reads that entry's mResolvedKeycode at each enabled update, so the entry must outlive the
    // button, and a changed key code takes effect at the next update without a new button.
    cInputManagerButton* initKeyboardButton(cWindow_KeyboardRemap_Sub& entry);

    static int getDefaultInputType(cWindow* w);
    bool canDoPassiveInteraceGameButtonClick() const;
    bool interaction_CanProcessInteraction() const;
    bool interaction_CanCastAbility() const;
    bool anyKeyPressed_ExceptBack() const;
    // Whether this seat's joypad menu cursor is shown (the seat's stick directions count only then).
    bool isGUINavActive() const;
    // The joypad bound to this seat, or none.
    class cJoypadDevice* boundJoypad() const;

    void reset_Everything(bool includeJoypad, bool isFromDeath);
    void reset_MovementAndCombatOnly();
    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange();

    void setMostRecentlyUsedInputMethod(int methodIn, bool forceNow);
    void setMostRecentlyUsedInputMethod_Touch();
    void setMostRecentlyUsedInputMethod_Joypad();
    // A mouse button calls this on its press and release edges but not while it is merely held, so
    // a long hold does not claim the input method again in each frame.
    void setMostRecentlyUsedInputMethod_MouseKB();

    void updateMouse();
    void updateTouch();
    void updateButtons();
    // The pointer returned here carries no ownership; tracked touches belong to mTouch and must
    // not be deleted by the caller.
    cTouch* findFreeTouch() const;
    cTouch* findTouchFromFingerID(int fingerIDIn) const;

    // windowRef and buttonRef are references to pointers, so the call can repoint the caller's own
    // variables besides returning its bool.
    bool hovering_GUI_GetIsOverWindow(cClickInfo* sourceClickInfo, float x, float y, cWindow*& windowRef,
                                      cGUIButton*& buttonRef, const std::vector<cWindow*>& exludeWindowsIn,
                                      float surplusMult);

    // ---- Per-frame input flow ----
    void inputFlow_Update();
    void inputFlow_Update_GUIClicks(bool playerIsDead);
    bool inputFlow_Update_GUIClicks_Sub(cClickInfo* clickInfoIn, bool playerIsDead);
    void inputFlow_General_StringInput();
    void inputFlow_Dialogue();
    // The empty body means that a call in the splash state handles no input.
    void inputFlow_Update_StateSplash() {}
    void inputFlow_Update_MainMenu();
    void inputFlow_Update_Game();
    // The developer's keys of a development run (cUtil::isEditor), main player only, never on consoles: F8 writes
    // the guide. True when a key was handled, and the rest of the frame's game input is skipped.
    bool inputFlow_Process_EditorOnly();
    void inputFlow_CheckButtons_Game_InGUI();
    void inputFlow_HotbarShortcuts();
    void inputFlow_CheckButtons_Game_NoGUIOpen();
    void updateMovement();
    void updateCombat();

    // ---- Button wrappers ----
    bool buttonWrapper_IsFreshPress_Sub(cInputManagerButton* keyb, cInputManagerButton* joyb, bool flagDownIfTrue);
    // Flagging down a button clears its press and release flags. When two consumers ask about the
    // same button in one frame, the first one that flags it down takes the press, so the order of
    // the calls matters.
    bool buttonWrapper_IsFreshPress_Cancel(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_PauseMenu(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_Map(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_ToggleCharacter(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_Interact(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_Interact_Alternative(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_InteractionToggle(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_Inventory(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_InventoryClose_KeybOnly(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_QuickSave(bool flagDownIfTrue);
    bool buttonWrapper_OnScreenKeyboard_Confirm(bool flagDownIfTrue);
    bool buttonWrapper_OnScreenKeyboard_Space(bool flagDownIfTrue);
    bool buttonWrapper_OnScreenKeyboard_Case(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(bool flagDownIfTrue);
    bool buttonWrapper_IsFreshPress_FishingReel();
    bool buttonWrapper_IsHeld_FishingReel();
    void buttonWrapper_ForceFlagDown_FishingReel();

    pf::Sprite* buttonWrapper_GetSprite_FishingReel();
    pf::Sprite* buttonWrapper_GetSprite_Map();
    pf::Sprite* buttonWrapper_GetSprite_ToggleCharacter();
    pf::Sprite* buttonWrapper_GetSprite_GUI_Submit();
    pf::Sprite* buttonWrapper_GetSprite_GUI_Cancel();
    pf::Sprite* buttonWrapper_GetSprite_GUI_Move();
    pf::Sprite* buttonWrapper_GetSprite_Interact();
    pf::Sprite* buttonWrapper_GetSprite_Inventory();
    pf::Sprite* buttonWrapper_GetSprite_InteractionToggle();
    pf::Sprite* buttonWrapper_GetSprite_TakeAll();
    pf::Sprite* buttonWrapper_GetSprite_Interact_Alternative();
    pf::Sprite* buttonWrapper_GetSprite_OnScreenKeyboard_BackSpace();
    pf::Sprite* buttonWrapper_GetSprite_OnScreenKeyboard_Confirm();
    pf::Sprite* buttonWrapper_GetSprite_OnScreenKeyboard_Space();
    pf::Sprite* buttonWrapper_GetSprite_OnScreenKeyboard_Case();

    // One developer log line whenever the movement or combat request changes.
    void debugLog_VectorsIfChanged();

private:
    // Each button is allocated on its own, so its address stays valid when the vector grows. Raw
    // pointers to these buttons rely on that.
    std::vector<std::unique_ptr<cInputManagerButton>> mOwnedKeyboardButtons;
    // The last logged request, kept between calls so that a change can be told from a steady
    // value.
    pf::Vec2 mLoggedMovement;
    pf::Vec2 mLoggedCombat;
    bool mLoggedCombatPressed = false;
    pf::Sprite* iconFor(cInputManagerButton* keyb, cInputManagerButton* joyb) const;
    pf::Vec2 keyboardMovementVector() const;
};
