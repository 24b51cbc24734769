/*
 * Holds one seat's input state: mouse buttons, remappable keys, two touches and a pad wrapper, all
 * created in the constructor. updateMouse, updateTouch and updateButtons refresh them, and the
 * reset methods clear them when control is interrupted. The seat also remembers its most recently
 * used input method, which selects the hotbar layout and the cursor's visibility. Other code asks
 * the gate methods whether an interaction or ability is allowed right now. The key bindings are
 * static entries of the remap window, so all seats read the same ones.
 */
#include "input/cInputManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cJoypadDevice.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Thumbpads.h"
#include "menus/cWindow_Attributes.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/cCamera.h"

namespace {

// A missing key-icon atlas is named once, as every other missing atlas is, not once per icon or seat.
bool keyIconAtlasPresent() {
    // Static, so the seats share it. Only the warning is remembered; the atlas is looked up again
    // on each call.
    static bool reported = false;
    if (pf::Resources::exists("PC_KeyIcons.json")) return true;
    if (!reported) pf::logWarning("cUtil - no sprite atlas at PC_KeyIcons");
    reported = true;
    return false;
}

// The seat's hotbar is laid out for the input method in use.
void setupSeatWindowsFor(cPlayer* p, int method) {
    cPlayerWindowCollection* windows = p ? p->mPlayerWindow : nullptr;
    if (!windows) return;
    // Any method other than joypad and touch gets the keyboard and mouse layout.
    if (method == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
        windows->setup_AsJoypad();
    else if (method == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH)
        windows->setup_AsTouch();
    else
        windows->setup_AsKeybMouse();
}

} // namespace

// The mouse buttons are given no container, unlike the keyboard buttons. That is why
// reset_Everything and updateMouse handle them one by one and not in the container loop.
cInputManager::cInputManager(cPlayer* pIn, bool isMainPlayer)
    : mButton_MouseButtonLeft(0, this, "MouseButtonLeft", nullptr, cInputManagerButton::UPDATETYPE_NORMAL),
      mButton_MouseButtonRight(0, this, "MouseButtonLeft", nullptr, cInputManagerButton::UPDATETYPE_NORMAL),
      mButton_MouseButtonMiddle(0, this, "MouseButtonLeft", nullptr, cInputManagerButton::UPDATETYPE_NORMAL) {
    mLinkedPlayer = pIn;
    mClickInfo = std::make_unique<cClickInfo>(pIn);
    using R = cWindow_KeyboardRemap;
    mButtonKB_Inventory = initKeyboardButton(R::mButtonKB_Inventory);
    mButtonKB_Interact = initKeyboardButton(R::mButtonKB_Interact);
    mButtonKB_Interact_Alternative = initKeyboardButton(R::mButtonKB_Interact_Alternative);
    mButtonKB_InteractionToggle = initKeyboardButton(R::mButtonKB_InteractionToggle);
    mButtonKB_Escape = initKeyboardButton(R::mButtonKB_Escape);
    mButtonKB_ToggleCharacter = initKeyboardButton(R::mButtonKB_ToggleCharacter);
    mButtonKB_RollJump = initKeyboardButton(R::mButtonKB_RollJump);
    mButtonKB_Map = initKeyboardButton(R::mButtonKB_Map);
    mButtonKB_QuickSave = initKeyboardButton(R::mButtonKB_QuickSave);
    mButtonKB_Up = initKeyboardButton(R::mButtonKB_Up);
    mButtonKB_Down = initKeyboardButton(R::mButtonKB_Down);
    mButtonKB_Left = initKeyboardButton(R::mButtonKB_Left);
    mButtonKB_Right = initKeyboardButton(R::mButtonKB_Right);
    // The array order ties the index to the binding: mButton_Hotbar[3] follows the entry
    // mButton_Hotbar_3.
    cWindow_KeyboardRemap_Sub* hotbar[10] = {
        &R::mButton_Hotbar_0, &R::mButton_Hotbar_1, &R::mButton_Hotbar_2, &R::mButton_Hotbar_3, &R::mButton_Hotbar_4,
        &R::mButton_Hotbar_5, &R::mButton_Hotbar_6, &R::mButton_Hotbar_7, &R::mButton_Hotbar_8, &R::mButton_Hotbar_9};
    for (int i = 0; i < 10; ++i)
        mButton_Hotbar[i] = initKeyboardButton(*hotbar[i]);
    // The platform test comes first, so other platforms do not warn about an atlas they have no
    // use for. Without the atlas no key sprite is assigned here, and the buttons still work.
    if (cUtil::isPC() && keyIconAtlasPresent()) {
        mButton_MouseButtonLeft.mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_MouseL");
        mButton_MouseButtonRight.mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_MouseR");
        mButtonKB_Inventory->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_C");
        mButtonKB_Interact->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_E");
        mButtonKB_Interact_Alternative->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_F");
        mButtonKB_InteractionToggle->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_Q");
        mButtonKB_ToggleCharacter->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_Tab");
        mButtonKB_Map->mKeySprite = cUtil::sprite_LoadFromResources("PC_KeyIcons/PC_M");
    }
    // Two touches are tracked per seat, so a third finger is ignored while both are in use.
    mTouch[0] = std::make_unique<cTouch>(this);
    mTouch[1] = std::make_unique<cTouch>(this);
    mJoypadWrapper = std::make_unique<cJoypadWrapper>(this);
    mHasKeyboardAndMouse = isMainPlayer && cUtil::isPC();
    // Keys never switch the method, so a PC player who only uses the keyboard must start on it.
    if (mHasKeyboardAndMouse) mMostRecentlyUsedInputMethod = MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    // This hook is static and is set again by every seat that is built. The lambda captures
    // nothing and looks the seat up through its argument, so it does not matter which seat set it
    // last, and it stays valid after that seat is destroyed.
    cWindow_Attributes::mSeatLastUsedTouch = [](const cPlayer* p) {
        return p && p->mInputManager_Mem &&
               p->mInputManager_Mem->mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    };
}

cInputManager::~cInputManager() {
    // A pad must not keep pointing at a seat that is going away.
    if (mJoypadWrapper && mJoypadWrapper->mJoypadDevice)
        mJoypadWrapper->mJoypadDevice->set_BeingUsed(nullptr, true, true);
}

// The seat owns the button through a unique_ptr, so the returned pointer stays valid while the
// vector grows. The remap entry is linked by address and not copied: a rebound key reaches the
// button without rebuilding it, and the entry must outlive the button.
cInputManagerButton* cInputManager::initKeyboardButton(cWindow_KeyboardRemap_Sub& entry) {
    mOwnedKeyboardButtons.push_back(
        std::make_unique<cInputManagerButton>(0, this, "", &mButtonContainer, cInputManagerButton::UPDATETYPE_NORMAL));
    cInputManagerButton* b = mOwnedKeyboardButtons.back().get();
    b->mLinkedKeyBoardRemapButton = &entry;
    return b;
}

// Null while no pad is bound to the seat, so callers must test the result.
cJoypadDevice* cInputManager::boundJoypad() const {
    return mJoypadWrapper ? mJoypadWrapper->mJoypadDevice : nullptr;
}

bool cInputManager::isGUINavActive() const {
    return mJoypadWrapper && mJoypadWrapper->mGUINav_Active;
}

// Asks the window's own player first, then the main player. Only when neither has an input manager
// does the platform decide: touch on mobile, otherwise joypad.
int cInputManager::getDefaultInputType(cWindow* w) {
    if (w && w->mLinkedPlayer && w->mLinkedPlayer->mInputManager_Mem)
        return w->mLinkedPlayer->mInputManager_Mem->mMostRecentlyUsedInputMethod;
    if (cPlayer::mMainPlayer && cPlayer::mMainPlayer->mInputManager_Mem)
        return cPlayer::mMainPlayer->mInputManager_Mem->mMostRecentlyUsedInputMethod;
    return cUtil::isMobile() ? MOSTRECENTLYUSEDINPUTMETHOD_TOUCH : MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD;
}

bool cInputManager::anyKeyPressed_ExceptBack() const {
    cJoypadDevice* jp = boundJoypad();
    // A fresh press of the pad's Circle button makes the answer false, even if another key was
    // pressed at the same moment.
    if (jp && jp->mButton_Circle->mIsFreshPress) return false;
    return mAnyKeyPressed;
}

// ---- Resets --------------------------------------------------------------------------------------------

void cInputManager::reset_Everything(bool includeJoypad, bool isFromDeath) {
    mGUIClickedThisFrame = false;
    mAnyKeyPressed = false;
    mFishingTouchControl_Pressed = false;
    mFishingTouchControl_Pressed_WasFreshClick = false;
    mMovementVector = {};
    mCombatVector = {};
    mCombatPressed_WasActivatedFromALegitimateClick = false;
    mCombatPressed = false;
    mButton_MouseButtonLeft.resetButton();
    mButton_MouseButtonRight.resetButton();
    mButton_MouseButtonMiddle.resetButton();
    for (int i = 0; i < mButtonContainer.mTotal; ++i)
        if (auto* b = static_cast<cInputManagerButton*>(mButtonContainer.mData[i])) b->resetButton();
    for (auto& t : mTouch)
        t->reset();
    if (includeJoypad) mJoypadWrapper->resetAll_(isFromDeath);
}

// Buttons and touches keep their state here, so a finger that is still down remains bound. Use
// reset_Everything when held input has to be forgotten too.
void cInputManager::reset_MovementAndCombatOnly() {
    mCombatPressed_WasActivatedFromALegitimateClick = false;
    mCombatPressed = false;
    mMovementVector = {};
    mCombatVector = {};
}

void cInputManager::sceneChange_PrepareForSceneChange() {
    // The general reset runs before the wrapper's own scene step, in the same order as in the
    // resync after the change.
    reset_Everything(true, false);
    mJoypadWrapper->sceneChange_PrepareForSceneChange();
}

void cInputManager::sceneChange_ResyncFromSceneChange() {
    reset_Everything(true, false);
    mJoypadWrapper->sceneChange_ResyncFromSceneChange();
}

// ---- Input method ---------------------------------------------------------------------------------------

void cInputManager::setMostRecentlyUsedInputMethod(int methodIn, bool forceNow) {
    if (methodIn == mMostRecentlyUsedInputMethod && !forceNow) return;
    cUtil::log(fmt::format("Set input method={}", methodIn));
    // Stored before the windows are set up and notified, so code that asks getDefaultInputType
    // during those calls already gets the new method.
    mMostRecentlyUsedInputMethod = methodIn;
    const bool inGame = cAppStatus::mAppState_QuickBool_IsInGame;
    if (methodIn == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD || methodIn == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
        // The one console with both a pad and a touch screen hides the pad's cursor while a finger is in use.
        if (cUtil::isNintendoSwitch() && mJoypadWrapper)
            mJoypadWrapper->guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(methodIn ==
                                                                              MOSTRECENTLYUSEDINPUTMETHOD_TOUCH);
        // Only the seat with the mouse hides the cursor. Another player picking up a pad must not
        // take it away from the mouse user.
        if (mHasKeyboardAndMouse) pf::Input::setCursorVisible(false);
        if (inGame) setupSeatWindowsFor(mLinkedPlayer, methodIn);
    } else if (methodIn == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) {
        if (inGame) setupSeatWindowsFor(mLinkedPlayer, methodIn);
        pf::Input::setCursorVisible(true);
    }
    // Comes last, when the layout and the cursor already match the new method.
    cGUIManager::notifyInputTypeChanged(mLinkedPlayer);
}

void cInputManager::setMostRecentlyUsedInputMethod_Touch() {
    setMostRecentlyUsedInputMethod(MOSTRECENTLYUSEDINPUTMETHOD_TOUCH, false);
}

void cInputManager::setMostRecentlyUsedInputMethod_Joypad() {
    setMostRecentlyUsedInputMethod(MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD, false);
}

void cInputManager::setMostRecentlyUsedInputMethod_MouseKB() {
    // Seats without a keyboard and mouse ignore the request, so they can neither show the cursor
    // nor get the keyboard layout this way.
    if (cUtil::isPC() && mHasKeyboardAndMouse)
        setMostRecentlyUsedInputMethod(MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB, false);
}

// ---- Per-frame reads ------------------------------------------------------------------------------------

void cInputManager::updateMouse() {
    // Mouse and touch reading exclude each other: updateTouch runs only when this setting is on.
    if (!mHasKeyboardAndMouse || cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE) return;
    mMousePos_OrmetScreenPixels = pf::Input::mousePosition();
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (e) {
        const pf::Vec2 world = cCamera::screenToWorldPosition(mMousePos_OrmetScreenPixels);
        // Only the direction from the entity to the pointer is kept. With the entity at (2, 3) and
        // the pointer at (5, 7) in the world, the offset (3, 4) becomes (0.6, 0.8).
        mMousePos_OrmetCameraUnits_FromCurrentControllingEntity = (world - e->getPosition()).normalized();
    } else {
        // Zeroed so that the aim from the last controlled entity does not linger.
        mMousePos_OrmetCameraUnits_FromCurrentControllingEntity = {};
    }
    mButton_MouseButtonLeft.updateAsMouse(0);
    mButton_MouseButtonRight.updateAsMouse(1);
    mButton_MouseButtonMiddle.updateAsMouse(2);
}

void cInputManager::updateTouch() {
    if (!cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE) return;
    const auto& touches = pf::Input::touches();
    if (touches.empty()) return;
    // Any finger on the screen makes touch the current method, before the touches are handed out
    // below.
    setMostRecentlyUsedInputMethod_Touch();
    for (const pf::Touch& t : touches) {
        // A finger that is already tracked must skip the binding step, or it would take up the
        // second touch as well.
        if (cTouch* tracked = findTouchFromFingerID(t.fingerId)) {
            tracked->updateManual(t);
            continue;
        }
        // A finger that lifts in the very frame it is first seen has nothing to bind to.
        if (cTouch* freeTouch = findFreeTouch()) {
            freeTouch->setTouch(t);
            // The new finger is also processed in the same call, so its first position is not
            // delayed by a frame.
            freeTouch->updateManual(t);
        }
    }
}

void cInputManager::updateButtons() {
    // Keys are read only for the seat that has the keyboard, while the pad wrapper is updated for
    // every seat.
    if (mHasKeyboardAndMouse) {
        for (int i = 0; i < mButtonContainer.mTotal; ++i)
            if (auto* b = static_cast<cInputManagerButton*>(mButtonContainer.mData[i])) b->update(true);
    }
    mJoypadWrapper->updateButtons();
}

cTouch* cInputManager::findFreeTouch() const {
    for (const auto& t : mTouch)
        if (!t->mIsActive) return t.get();
    return nullptr;
}

cTouch* cInputManager::findTouchFromFingerID(int fingerIDIn) const {
    // The active test keeps an id left in a released touch from matching a new finger.
    for (const auto& t : mTouch)
        if (t->mIsActive && t->mFingerID == fingerIDIn) return t.get();
    return nullptr;
}

// ---- Gates asked by other code ----------------------------------------------------------------------------

bool cInputManager::canDoPassiveInteraceGameButtonClick() const {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    // Without a controlled entity the answer is false, unlike the two gates below, which then
    // allow the action.
    return e && e->isOK(true) && !e->isFishing() && !cCardGameManager::isActive();
}

// The control flags are tested first because they block the seat even when it controls no entity.
// After that, automatic movement, an active route, or an attack or leap in progress each refuse.
bool cInputManager::interaction_CanProcessInteraction() const {
    if (mControl_IsDoingStringInput || mControl_IsWaitingForXboxOne || mControl_IsPausedOverall ||
        mControl_IsEntityDead || mControl_CanDoDialogueInput)
        return false;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (!e) return true;
    if (e->mExtension_Automove) return false;
    if (e->mWaypoint_Following && e->mWaypoint_Following->mIsActive) return false;
    if (e->mAI_IsAttacking || e->mAI_IsLeaping) return false;
    if (e->mExtension_Mount) {
        const int s = e->mExtension_Mount->mState;
        // For a mounted entity the mount state alone decides from here on: 0 and 3 allow the
        // interaction, other states refuse it.
        return s == 0 || s == 3;
    }
    return true;
}

// Close to interaction_CanProcessInteraction but not the same, so a change to one should be
// weighed for the other. Automatic movement of type 1 does not block a cast, attacking and leaping
// are not tested, and a waypoint follower blocks by being present, whether or not it is active.
bool cInputManager::interaction_CanCastAbility() const {
    if (mControl_IsDoingStringInput || mControl_IsWaitingForXboxOne || mControl_IsPausedOverall ||
        mControl_IsEntityDead || mControl_CanDoDialogueInput)
        return false;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (!e) return true;
    if (e->mExtension_Automove && e->mExtension_Automove->mType != 1) return false;
    if (e->mWaypoint_Following) return false;
    if (e->mExtension_Mount) {
        const int s = e->mExtension_Mount->mState;
        if (s == 0 || s == 3) return true;
        // The mount refusal is the only one that is logged.
        cUtil::log(fmt::format("Cant cast ability! Mount state= {}", s));
        return false;
    }
    return true;
}

bool cInputManager::hovering_GUI_GetIsOverWindow(cClickInfo* sourceClickInfo, float x, float y, cWindow*& windowRef,
                                                 cGUIButton*& buttonRef, const std::vector<cWindow*>& exludeWindowsIn,
                                                 float surplusMult) {
    // Adds this seat's player to the query. The window and button found come back through the two
    // reference parameters.
    return cGUIManager::hovering_GetIsOverWindow(mLinkedPlayer, sourceClickInfo, {x, y}, windowRef, buttonRef,
                                                 exludeWindowsIn, surplusMult);
}

// Compares with the values last logged, not with those of the previous call, so a slow drift still
// shows up. After 0.50 was logged, 0.53 is skipped and 0.56 is logged, being more than 0.05 away.
// A change of the attack flag logs at once.
void cInputManager::debugLog_VectorsIfChanged() {
    auto differs = [](pf::Vec2 a, pf::Vec2 b) { return std::abs(a.x - b.x) > 0.05f || std::abs(a.y - b.y) > 0.05f; };
    if (!differs(mMovementVector, mLoggedMovement) && !differs(mCombatVector, mLoggedCombat) &&
        mCombatPressed == mLoggedCombatPressed)
        return;
    mLoggedMovement = mMovementVector;
    mLoggedCombat = mCombatVector;
    mLoggedCombatPressed = mCombatPressed;
    // Players are numbered from 1 in the log, and P0 stands for a manager without a player.
    cUtil::log(fmt::format("Input P{} method={} move=({:.2f}, {:.2f}) combat=({:.2f}, {:.2f}) attack={}",
                           mLinkedPlayer ? mLinkedPlayer->mPlayerIndexInContainer + 1 : 0, mMostRecentlyUsedInputMethod,
                           mMovementVector.x, mMovementVector.y, mCombatVector.x, mCombatVector.y, mCombatPressed));
}
