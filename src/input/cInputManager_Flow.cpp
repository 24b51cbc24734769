// The per-frame input flow of one seat: bail-outs, gates, the reads, then the input handed on by
// application state to text entry, dialogue, windows, the game keys, movement and combat.
#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cGUIButton_Thumbpad.h"
#include "input/cInputManager.h"
#include "input/cInputNeighbours.h"
#include "input/cJoypadDevice.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/Input.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cJoypadWrapper.h"
#include "ui/cWindow.h"

namespace {

pf::Vec2 clampEach(pf::Vec2 v) {
    return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

} // namespace

void cInputManager::inputFlow_Update() {
    cPlayer* me = mLinkedPlayer;
    cEntity* e = me ? me->mCurrentlyControllingEntity : nullptr;

    // 1. Leaving for the main menu, or another seat's message box: nothing of this seat acts.
    if (cInputNeighbours::isReturnToMainMenuRequested() ||
        (cInputNeighbours::messageBox_IsOpen() && cInputNeighbours::messageBox_Player() != me)) {
        reset_Everything(true, false);
        return;
    }
    // 2. A remap wizard takes the input.
    if (cUtil::isPC() && cWindow_KeyboardRemap::isRemapping()) {
        if (!me || !me->isMainPlayer()) return;
        cWindow_KeyboardRemap::detectButtonPressAndAssign();
        updateMouse();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    if (cWindow_GamepadRemap::isRemapping()) {
        updateMouse();
        updateTouch();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 3. Nothing pressed before a fade to black acts after it, unless the player must choose a respawn.
    if (cInputNeighbours::isFadingToBlack() && !cInputNeighbours::respawnChooser_IsOpen()) {
        reset_Everything(true, false);
        return;
    }
    // 4.
    mControl_IsEnteringExitingMount =
        e && e->mExtension_Mount && e->mExtension_Mount->isEnteringOrExitingOrStartingUp();
    // 5.
    if (e && e->waypoint_HasOverride()) {
        reset_Everything(true, false);
        return;
    }
    // 6.
    mGUIClickedThisFrame = false;
    mAnyKeyPressed = pf::Input::anyKeyDown();
    // 7. The gates, in this order (later ones read earlier ones).
    const bool critical = cInputNeighbours::criticalWindowsOpen();
    const bool cards = cInputNeighbours::isCardGameActive();
    mControl_IsChangingStage = cInputNeighbours::isChangingMapOrStage();
    mControl_IsEntityDead = e && e->mIsDead;
    mControl_IsWaitingForXboxOne =
        cInputNeighbours::messageBox_IsWaiting() || cInputNeighbours::superMessage_IsShowingWaiting();
    mControl_IsDoingStringInput = cInputNeighbours::messageBox_IsStringInputFor(me);
    mControl_IsDoingStringInput_IsMyPlayer = mControl_IsDoingStringInput;
    mControl_IsPausedOverall = cInputNeighbours::isPausedOverall();
    mControl_CanDoMovementAndCombat =
        !mControl_IsPausedOverall && !mControl_IsEnteringExitingMount && cInputNeighbours::isInGame() && !critical &&
        cInputNeighbours::seat_HasWindowCollection(me) && cInputNeighbours::seat_CanMoveFromOpenWindows(me) && !cards;
    mControl_CanOpenOptions = !critical && !mControl_IsEnteringExitingMount && !cards;
    mControl_CanQuickSave = !critical && e && !cards;
    mControl_CanDoHotbarInput = !critical && e && !mControl_IsEnteringExitingMount &&
                                !cInputNeighbours::seat_IsDragging(me) && !cInputNeighbours::dialogue_IsActive() &&
                                !cards;
    mControl_CanDoDialogueInput =
        e && !mControl_IsWaitingForXboxOne && !mControl_IsEntityDead && cInputNeighbours::dialogue_IsActiveFor(me);
    if (mControl_CanDoDialogueInput)
        mControl_Joypad_CanExpandHotbars = false;
    else
        mControl_Joypad_CanExpandHotbars = !mControl_IsEnteringExitingMount && !mControl_IsChangingStage &&
                                           !mControl_IsEntityDead && !mControl_IsPausedOverall &&
                                           !mControl_IsWaitingForXboxOne && !cards;
    // 8.
    updateMouse();
    updateTouch();
    updateButtons();
    // 9.
    if (mControl_IsWaitingForXboxOne) reset_MovementAndCombatOnly();
    // 10.
    if (mControl_IsDoingStringInput) {
        reset_MovementAndCombatOnly();
        inputFlow_General_StringInput();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 11.
    if (mControl_CanDoDialogueInput) {
        inputFlow_Dialogue();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 12.
    if (cInputNeighbours::isInSplash()) return;
    if (cInputNeighbours::isInMainMenu())
        inputFlow_Update_MainMenu();
    else if (cInputNeighbours::isInGame())
        inputFlow_Update_Game();
}

void cInputManager::inputFlow_Update_GUIClicks(bool playerIsDead) {
    mClickInfo->mIsPlayerDead = playerIsDead;
    mJoypadWrapper->guiNav_Update();
    if (mJoypadWrapper->guiNav_CheckForClicks(mClickInfo.get())) {
        mAnyKeyPressed = false;
        return;
    }
    if (!cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE) {
        if (mButton_MouseButtonLeft.mIsFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsMouse_LeftClick(mMousePos_OrmetScreenPixels), playerIsDead);
        if (mButton_MouseButtonRight.mIsFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsMouse_RightClick(mMousePos_OrmetScreenPixels), playerIsDead);
        return;
    }
    mFishingTouchControl_Pressed = false;
    mFishingTouchControl_Pressed_WasFreshClick = false;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    for (auto& t : mTouch) {
        if (t->mIsActive && t->isFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsTouch(t.get()), playerIsDead);
        if (!mGUIClickedThisFrame && t->mIsActive && e && e->isFishing()) {
            mFishingTouchControl_Pressed = true;
            if (t->isFreshPress) mFishingTouchControl_Pressed_WasFreshClick = true;
        }
    }
}

bool cInputManager::inputFlow_Update_GUIClicks_Sub(cClickInfo* clickInfoIn, bool playerIsDead) {
    if (!clickInfoIn) return false;
    clickInfoIn->mIsPlayerDead = playerIsDead;
    if (cGUIManager::clicks_RouteMouseOrTouch(clickInfoIn)) {
        mGUIClickedThisFrame = true;
        return true;
    }
    // An untaken touch grabs the stick on its side of the screen.
    if (clickInfoIn->mTouch && cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS &&
        cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE && cWindow_Thumbpads::mSpecificClassInstance) {
        cWindow_Thumbpads* pads = cWindow_Thumbpads::mSpecificClassInstance;
        cGUIButton_Thumbpad* stick = clickInfoIn->mTouch->mPosition_OrmetScreenPixels.x < cUtil::screen_GetHalfW()
                                         ? pads->mThumbpad_Movement
                                         : pads->mThumbpad_Combat;
        if (stick && !stick->mCurrentTouch) {
            stick->setCurrentTouch(clickInfoIn->mTouch);
            pads->setOuterRingPositions();
        }
    }
    return false;
}

void cInputManager::inputFlow_General_StringInput() {
    if (cUtil::isPC()) {
        const std::string& typed = pf::Input::inputString();
        for (size_t i = 0; i < typed.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(typed[i]);
            if (c == 13 || c == 10) {
                cInputNeighbours::messageBox_OK();
            } else if (c == 8) {
                cInputNeighbours::keyboard_Backspace();
            } else {
                // One character, kept whole when it is a multi-byte UTF-8 sequence.
                size_t len = 1;
                if (c >= 0xF0)
                    len = 4;
                else if (c >= 0xE0)
                    len = 3;
                else if (c >= 0xC0)
                    len = 2;
                cInputNeighbours::keyboard_InsertString(typed.substr(i, len));
                i += len - 1;
            }
        }
        if (pf::Input::getKeyDown(pf::keys::Left))
            cInputNeighbours::keyboard_MoveCursor(-1);
        else if (pf::Input::getKeyDown(pf::keys::Right))
            cInputNeighbours::keyboard_MoveCursor(1);
        else if (pf::Input::getKeyDown(pf::keys::Delete))
            cInputNeighbours::keyboard_Delete();
    }
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) {
        if (buttonWrapper_OnScreenKeyboard_Confirm(true) && !cInputNeighbours::keyboard_IsJoypadCursorOnNo(this))
            cInputNeighbours::messageBox_OK();
        if (buttonWrapper_OnScreenKeyboard_Space(true)) cInputNeighbours::keyboard_InsertString(" ");
        if (buttonWrapper_OnScreenKeyboard_Case(true)) cInputNeighbours::keyboard_ToggleCase();
    }
}

void cInputManager::inputFlow_Dialogue() {
    if (cInputNeighbours::isPaused_ExceptDialogue()) return;
    if (cInputNeighbours::dialogue_IsChoiceWaiting()) return;
    for (auto& t : mTouch) {
        if (t->isFreshPress) {
            cInputNeighbours::dialogue_ProcessClick();
            t->isFreshPress = false;
            return;
        }
    }
    if (mButton_MouseButtonLeft.mIsFreshPress) {
        mButton_MouseButtonLeft.flagDownFreshPressOrRelease();
        cInputNeighbours::dialogue_ProcessClick();
        return;
    }
    if (mButton_MouseButtonRight.mIsFreshPress) {
        mButton_MouseButtonRight.flagDownFreshPressOrRelease();
        cInputNeighbours::dialogue_ProcessClick();
        return;
    }
    if (buttonWrapper_IsFreshPress_Cancel(true) || buttonWrapper_IsFreshPress_Interact(true) ||
        buttonWrapper_IsFreshPress_InteractionToggle(true) || buttonWrapper_IsFreshPress_Interact_Alternative(true) ||
        buttonWrapper_IsFreshPress_Inventory(true) || buttonWrapper_IsFreshPress_PauseMenu(true) ||
        buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(false))
        cInputNeighbours::dialogue_ProcessClick();
}

void cInputManager::inputFlow_Update_MainMenu() {
    if (cInputNeighbours::seat_IsDragging(mLinkedPlayer)) cInputNeighbours::seat_DragUpdate(mLinkedPlayer);
    inputFlow_Update_GUIClicks(false);
}

void cInputManager::inputFlow_Update_Game() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (e && e->mIsDead && cInputNeighbours::respawnChooser_IsOpenFor(mLinkedPlayer)) {
        inputFlow_Update_GUIClicks(true);
        return;
    }
    if (cInputNeighbours::seat_IsDragging(mLinkedPlayer)) cInputNeighbours::seat_DragUpdate(mLinkedPlayer);
    if (e && e->isFishing()) {
        inputFlow_CheckButtons_Game_InGUI();
        inputFlow_Update_GUIClicks(false);
        if (mControl_CanDoMovementAndCombat && cInputNeighbours::fishing_ShouldUpdateCombat(e)) {
            updateCombat();
        } else {
            mCombatPressed = false;
            mCombatPressed_WasActivatedFromALegitimateClick = false;
            mCombatVector = {};
        }
        mMovementVector = {};
        cInputNeighbours::fishing_InputUpdate(e, this);
    } else {
        if (mControl_CanDoHotbarInput) inputFlow_HotbarShortcuts();
        inputFlow_CheckButtons_Game_InGUI();
        inputFlow_Update_GUIClicks(false);
        if (mControl_CanDoMovementAndCombat) {
            inputFlow_CheckButtons_Game_NoGUIOpen();
            updateMovement();
            updateCombat();
        } else {
            reset_MovementAndCombatOnly();
        }
    }
    cInputNeighbours::smartBox_UpdateWindows();
}

pf::Vec2 cInputManager::keyboardMovementVector() const {
    if (cUtil::isPC() && cWindow_KeyboardRemap::mHasLoadedAUserSetting) {
        pf::Vec2 v;
        v.x = mButtonKB_Left->mIsHeldDown ? -1.0f : (mButtonKB_Right->mIsHeldDown ? 1.0f : 0.0f);
        v.y = mButtonKB_Down->mIsHeldDown ? -1.0f : (mButtonKB_Up->mIsHeldDown ? 1.0f : 0.0f);
        return v;
    }
    return {pf::Input::getAxis("Horizontal"), pf::Input::getAxis("Vertical")};
}

void cInputManager::inputFlow_CheckButtons_Game_InGUI() {
    if (cInputNeighbours::fullmap_IsOpen() && !cInputNeighbours::messageBox_IsOpen()) {
        pf::Vec2 v;
        if (mHasKeyboardAndMouse && mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB)
            v = keyboardMovementVector();
        else if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH)
            cWindow_Thumbpads::getMovement_AddToVector(v);
        else if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
            mJoypadWrapper->getCombat_AddToVector(v);
        mMovementVector_GUI = clampEach(v);
        const int context = cInputNeighbours::fullmap_Context();
        if ((context == 0 || context == 2) && buttonWrapper_IsFreshPress_Map(true)) cInputNeighbours::fullmap_Close();
        return;
    }
    mMovementVector_GUI = {};
    if (mHasKeyboardAndMouse && cInputNeighbours::seat_IsInventoryOpen(mLinkedPlayer) &&
        buttonWrapper_IsFreshPress_InventoryClose_KeybOnly(true))
        cInputNeighbours::seat_CloseAllPlayerMenuWindows(mLinkedPlayer);
}

void cInputManager::inputFlow_HotbarShortcuts() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (!e) return;
    if (mHasKeyboardAndMouse) {
        for (int i = 0; i < 10; ++i)
            if (mButton_Hotbar[i]->isFreshPress(true)) cInputNeighbours::hotbar_Use(e, i);
    }
    cJoypadDevice* jp = boundJoypad();
    if (jp && mJoypadWrapper->mIsUsingJoypad &&
        (mJoypadWrapper->mHotbar_IsHoldingBindButton_L2 || mJoypadWrapper->mHotbar_IsHoldingBindButton_R2)) {
        cInputManagerButton* slots[8] = {jp->mButton_DPad_U, jp->mButton_DPad_R,   jp->mButton_DPad_D,
                                         jp->mButton_DPad_L, jp->mButton_Triangle, jp->mButton_Circle,
                                         jp->mButton_Cross,  jp->mButton_Square};
        for (int i = 0; i < 8; ++i)
            if (slots[i]->isFreshPress(true))
                mJoypadWrapper->hotbar_HandleClicked(i, mJoypadWrapper->mHotbar_IsHoldingBindButton_L2,
                                                     mJoypadWrapper->mHotbar_IsHoldingBindButton_R2);
    }
}

void cInputManager::inputFlow_CheckButtons_Game_NoGUIOpen() {
    cPlayer* me = mLinkedPlayer;
    cEntity* e = me ? me->mCurrentlyControllingEntity : nullptr;
    if (mControl_CanQuickSave && buttonWrapper_IsFreshPress_QuickSave(true)) {
        cInputNeighbours::quickSave_Request();
        return;
    }
    if (mControl_CanOpenOptions && buttonWrapper_IsFreshPress_PauseMenu(true)) {
        cInputNeighbours::options_Open(me);
        return;
    }
    if (buttonWrapper_IsFreshPress_Map(true)) {
        cInputNeighbours::fullmap_OpenNormal(me);
        return;
    }
    if (buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(false)) {
        if (e) {
            if (cInputNeighbours::isRuleEntityCanJump())
                e->jump_RequestJump();
            else if (cInputNeighbours::isRuleEntityCanRoll())
                e->roll_Player_RequestRoll(mMovementVector);
        }
        return;
    }
    if (buttonWrapper_IsFreshPress_Interact(true)) {
        if (e && e->isInMount()) {
            if (interaction_CanProcessInteraction()) cInputNeighbours::mount_Exit(e);
        } else {
            cInputNeighbours::interaction_Process(me, false);
        }
        return;
    }
    if (cInputNeighbours::interaction_HasCandidate(me)) {
        if (buttonWrapper_IsFreshPress_Interact_Alternative(true)) {
            if (e && e->isInMount()) {
                if (interaction_CanProcessInteraction()) cInputNeighbours::mount_Exit(e);
            } else {
                cInputNeighbours::interaction_Process(me, true);
            }
            return;
        }
        if (buttonWrapper_IsFreshPress_InteractionToggle(true)) {
            if (!(e && e->isInMount())) cInputNeighbours::interaction_Toggle(me);
            return;
        }
    }
    if (buttonWrapper_IsFreshPress_ToggleCharacter(true)) {
        cInputNeighbours::companion_Toggle(me);
        return;
    }
    if (buttonWrapper_IsFreshPress_Inventory(true)) {
        cInputNeighbours::seat_OpenPlayerMenuOrEquipment(me);
        return;
    }
}

void cInputManager::updateMovement() {
    pf::Vec2 v;
    if (mHasKeyboardAndMouse && mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB)
        v = keyboardMovementVector();
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH)
        cWindow_Thumbpads::getMovement_AddToVector(v);
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) mJoypadWrapper->getMovement_AddToVector(v);
    mMovementVector = clampEach(v);
}

void cInputManager::updateCombat() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    const int method = mMostRecentlyUsedInputMethod;
    if (!mGUIClickedThisFrame && method == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB &&
        mButton_MouseButtonRight.isFreshPress(true) && e)
        cInputNeighbours::hotbar_Use(e, 9);
    mCombatVector = {};
    mCombatVector_Preview = {};
    if (mHasKeyboardAndMouse && method == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) {
        mCombatVector_Preview = mMousePos_OrmetCameraUnits_FromCurrentControllingEntity;
        if (!mCombatPressed_WasActivatedFromALegitimateClick && mButton_MouseButtonLeft.mIsFreshPress)
            mCombatPressed_WasActivatedFromALegitimateClick = true;
        if (mCombatPressed_WasActivatedFromALegitimateClick) {
            if (mButton_MouseButtonLeft.mIsHeldDown)
                mCombatVector += mMousePos_OrmetCameraUnits_FromCurrentControllingEntity;
            else
                mCombatPressed_WasActivatedFromALegitimateClick = false;
        }
    } else {
        mCombatPressed_WasActivatedFromALegitimateClick = false;
    }
    if (method == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) mJoypadWrapper->getCombat_AddToVector(mCombatVector);
    if (method == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) cWindow_Thumbpads::getCombat_AddToVector(mCombatVector);
    if (method != MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) mCombatVector_Preview = mCombatVector;
    mCombatPressed = mCombatVector.length() > cGameSettings::INPUT_JOYPAD_COMBATPRESSED_DEADZONE;
    if (e && e->isInMount()) {
        mCombatPressed = false;
        return;
    }
    if (mCombatPressed) {
        if (cGameSettings::COMBAT_INVERTAIM) mCombatVector = -mCombatVector;
        mCombatVector = mCombatVector.normalized();
    }
}
