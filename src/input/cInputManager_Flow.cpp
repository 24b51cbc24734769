// The per-frame input flow of one seat: bail-outs, gates, the reads, then the input handed on by
// application state to text entry, dialogue, windows, the game keys, movement and combat.
#include <algorithm>

#include "app/api/cAppStatus.h"
#include "app/cAppState_Game.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cGUIButton_Thumbpad.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Thumbpads.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Respawn_CrystalBean.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Input.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_Options.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_SuperMessage.h"
#include "world/cFadeManager.h"

namespace {

// Each axis is limited on its own, so a diagonal is not shortened to the unit circle: {1, 1} stays
// {1, 1} with a length of about 1.41, and {1.5, -0.2} becomes {1, -0.2}.
pf::Vec2 clampEach(pf::Vec2 v) {
    return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

// The instance can exist while the box is closed, so a non-null result means a box that is active
// right now. Callers ask again at each use instead of keeping the pointer.
cWindow_Message* openMessageBox() {
    cWindow_Message* w = cWindow_Message::mSpecificClassInstance;
    return w && w->mIsActive ? w : nullptr;
}

cWindow_Fullmap* openFullmap() {
    cWindow_Fullmap* w = cWindow_Fullmap::mSpecificClassInstance;
    return w && w->mIsActive ? w : nullptr;
}

// Besides the dead-player path in inputFlow_Update_Game, this decides whether a fade to black
// blocks the seat, so it must answer null as soon as the chooser is closed.
cWindow_Respawn_CrystalBean* respawnChooser() {
    cWindow_Respawn_CrystalBean* w = cWindow_Respawn_CrystalBean::mSpecificClassInstance;
    return w && w->mIsActive ? w : nullptr;
}

// A null player counts as not dragging. A true result therefore also proves that p and its drag
// manager exist, and callers dereference both without another test.
bool isDragging(const cPlayer* p) {
    return p && p->mDragAndDropManager && p->mDragAndDropManager->mIsActive;
}

bool isInventoryOpen(const cPlayer* p) {
    return p && p->mPlayerWindow && p->mPlayerWindow->isInventoryOpen();
}

// The open message box's on-screen keyboard while p types into it.
cGUIModule_OnScreenKeyboard* stringInputOf(const cPlayer* p) {
    // The box must belong to p, otherwise one seat would type into a box opened for another. The
    // result is borrowed from the box, which keeps ownership of the keyboard module.
    cWindow_Message* box = openMessageBox();
    if (!box || box->mLinkedPlayer != p || !box->mOnScreenKeyboardModule) return nullptr;
    return box->mOnScreenKeyboardModule->mIsActive ? box->mOnScreenKeyboardModule.get() : nullptr;
}

// Every typed key flashes its on-screen key, so the player sees what the keyboard took.
void keyboardInsert(cGUIModule_OnScreenKeyboard* k, const std::string& s, cGUIButton* key = nullptr) {
    // When the keyboard refuses the text nothing flashes, so a flash means that the text was
    // taken.
    if (!k->modify_AddString(s)) return;
    // The caller passes the key when it already knows it, as for the space bar. Otherwise the key
    // is looked up from the first char of s alone, with '\0' standing in for an empty string.
    k->setButtonAlphaFromKeypress(key ? key : k->getKeyButtonFromChar(s.empty() ? '\0' : s[0]));
}

void keyboardBackspace(cGUIModule_OnScreenKeyboard* k) {
    k->modify_Backspace();
    k->setButtonAlphaFromKeypress(k->mButton_Backspace);
}

void keyboardMoveCursor(cGUIModule_OnScreenKeyboard* k, int delta, cGUIButton* key) {
    k->modify_CursorPosition(delta);
    k->setButtonAlphaFromKeypress(key);
}

void keyboardToggleCase(cGUIModule_OnScreenKeyboard* k) {
    k->toggleCase();
    k->setButtonAlphaFromKeypress(k->mButton_Case);
}

void dialogueClick() {
    if (cWindow_Dialogue::mSpecificClassInstance) cWindow_Dialogue::mSpecificClassInstance->input_ProcessClick();
}

void openOptions(cPlayer* p) {
    // One options window serves the seats, so it is linked to the player who asked for it at the
    // moment it opens.
    if (cWindow_Options::mSpecificClassInstance) {
        cWindow_Options::mSpecificClassInstance->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
        return;
    }
    // A game scene without the options window (its main-menu button is the way back) leaves at once.
    cAppState_Game::standIn_RequestLeave();
}

void openPlayerMenuOrEquipment(cPlayer* p) {
    cPlayerWindowCollection* windows = p ? p->mPlayerWindow : nullptr;
    // The key opens the hub beside the inventory (the equipment where there is no hub), or closes the seat's menus
    // when the inventory is open.
    if (!windows) return;
    // This test has to come first: with the inventory open and a hub present, the next branch
    // would request the hub again and the key could not close the menus.
    if (windows->isInventoryOpen())
        windows->closeAll_PlayerMenuType_Windows({});
    else if (windows->mWindow_PlayerMenu)
        windows->requestWindow_PlayerMenu();
    else
        // A window set built without the hub (the second seat's) still has the equipment to show.
        windows->requestWindow_Equipment();
}

} // namespace

// Runs the seat's frame as a chain of steps, many of which return early, so a later step can rely
// on the earlier ones having let it pass. Steps 1 to 3 return before the gates of step 7 are
// computed, so the gates are not refreshed here on such frames.
void cInputManager::inputFlow_Update() {
    cPlayer* me = mLinkedPlayer;
    cEntity* e = me ? me->mCurrentlyControllingEntity : nullptr;

    // 1. Leaving for the main menu, or another seat's message box: nothing of this seat acts.
    if ((cAppState_Game::mReturnToMainMenuRequested ||
         cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_APPSTATE_GOBACKTOMAINMENU]) ||
        (openMessageBox() && openMessageBox()->mLinkedPlayer != me)) {
        // A bare return would not do: updateMovement and updateCombat are not reached on this
        // path, so the vectors of the previous frame would stay in force.
        reset_Everything(true, false);
        return;
    }
    // 2. A remap wizard takes the input.
    if (cUtil::isPC() && cWindow_KeyboardRemap::isRemapping()) {
        // Only the main player's seat runs the keyboard wizard. The other seats stop here, so one
        // key press is not assigned once per seat.
        if (!me || !me->isMainPlayer()) return;
        cWindow_KeyboardRemap::detectButtonPressAndAssign();
        // The pointer is still read and its clicks routed, so the windows can be used during a
        // remap. updateButtons is left out, and no game key is asked about while a key is being
        // assigned.
        updateMouse();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // No key is detected here, unlike in the keyboard case. This branch keeps mouse and touch
    // working and holds back the seat's other input until the wizard ends.
    if (cWindow_GamepadRemap::isRemapping()) {
        updateMouse();
        updateTouch();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 3. Nothing pressed before a fade to black acts after it, unless the player must choose a respawn.
    if (cFadeManager::isCurrentlyFadingToBlack() && !respawnChooser()) {
        reset_Everything(true, false);
        return;
    }
    // 4.
    mControl_IsEnteringExitingMount =
        e && e->mExtension_Mount && e->mExtension_Mount->isEnteringOrExitingOrStartingUp();
    // 5.
    if (e && e->waypoint_HasOverride()) {
        // While the controlled entity has a waypoint override, the seat's input is dropped before
        // devices are read and clicks are routed, so the player can neither steer the entity nor
        // press a window button.
        reset_Everything(true, false);
        return;
    }
    // 6.
    mGUIClickedThisFrame = false;
    // Taken raw from the platform; inputFlow_Update_GUIClicks lowers it again when joypad
    // navigation turns the press into a GUI click.
    mAnyKeyPressed = pf::Input::anyKeyDown();
    // 7. The gates, in this order (later ones read earlier ones).
    const bool critical = cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen;
    // A running card game closes the gates for movement, combat, options, quick save and hotbars,
    // but click routing does not depend on it, so the cards can still be clicked.
    const bool cards = cCardGameManager::isActive();
    mControl_IsChangingStage = cUtil::isChangingMapOrStage();
    mControl_IsEntityDead = e && e->mIsDead;
    mControl_IsWaitingForXboxOne =
        cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial() || cWindow_SuperMessage::isShowingXboxOneSpecial();
    mControl_IsDoingStringInput = stringInputOf(me) != nullptr;
    // stringInputOf has already checked that the box belongs to this seat's player, so both flags
    // carry the same answer.
    mControl_IsDoingStringInput_IsMyPlayer = mControl_IsDoingStringInput;
    // Copied before the next gates because they read this member, not the timer.
    mControl_IsPausedOverall = cGameTimer::mIsPausedOverall;
    // The chain tests me and mPlayerWindow before asking the open windows, so a seat without a
    // player gets false and no null is dereferenced. inputFlow_Update_Game uses the result both to
    // run the game keys and to decide when movement and combat are reset.
    mControl_CanDoMovementAndCombat =
        !mControl_IsPausedOverall && !mControl_IsEnteringExitingMount && cAppStatus::mAppState_QuickBool_IsInGame &&
        !critical && me && me->mPlayerWindow && me->mPlayerWindow->getCanDoMovementAndCombatFromOpenWindows() && !cards;
    // This gate and the quick save gate are read in inputFlow_CheckButtons_Game_NoGUIOpen, which
    // runs only while mControl_CanDoMovementAndCombat holds. An overall pause therefore blocks
    // both there, although neither tests for it.
    mControl_CanOpenOptions = !critical && !mControl_IsEnteringExitingMount && !cards;
    mControl_CanQuickSave = !critical && e && !cards;
    // Neither the overall pause nor the player's open windows are tested, so hotbar keys can still
    // be handled while movement is blocked. A drag or an open dialogue does stop them.
    mControl_CanDoHotbarInput = !critical && e && !mControl_IsEnteringExitingMount && !isDragging(me) &&
                                !cWindow_Dialogue::isActive() && !cards;
    // isActive() is tested before the instance is read for its linked player. A dialogue that
    // belongs to another seat gives false, so this seat goes on to its normal flow and step 11
    // holds back only the seat that is talking.
    mControl_CanDoDialogueInput = e && !mControl_IsWaitingForXboxOne && !mControl_IsEntityDead &&
                                  cWindow_Dialogue::isActive() &&
                                  cWindow_Dialogue::mSpecificClassInstance->mLinkedPlayer == me;
    // Dialogue is settled first, so the talking seat cannot expand its hotbars whatever the other
    // gates say.
    if (mControl_CanDoDialogueInput)
        mControl_Joypad_CanExpandHotbars = false;
    else
        mControl_Joypad_CanExpandHotbars = !mControl_IsEnteringExitingMount && !mControl_IsChangingStage &&
                                           !mControl_IsEntityDead && !mControl_IsPausedOverall &&
                                           !mControl_IsWaitingForXboxOne && !cards;
    // 8.
    updateMouse();
    updateTouch();
    // The handlers below work on the mouse, touch and button state gathered by these calls, so the
    // reads must be finished before step 10.
    updateButtons();
    // 9.
    if (mControl_IsWaitingForXboxOne) reset_MovementAndCombatOnly();
    // 10.
    if (mControl_IsDoingStringInput) {
        // Letters being typed may also be bound to game keys. The return below keeps those roles
        // from being asked about, and the reset ends movement or combat that was under way when
        // the box opened.
        reset_MovementAndCombatOnly();
        inputFlow_General_StringInput();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 11.
    if (mControl_CanDoDialogueInput) {
        // Runs ahead of the click routing and lowers the mouse or touch press it uses, so a press
        // that advanced the dialogue does not also click a window.
        inputFlow_Dialogue();
        inputFlow_Update_GUIClicks(false);
        return;
    }
    // 12.
    if (cAppStatus::mAppState_QuickBool_IsInSplash) return;
    if (cAppStatus::mAppState_QuickBool_IsInMainMenu)
        inputFlow_Update_MainMenu();
    else if (cAppStatus::mAppState_QuickBool_IsInGame)
        inputFlow_Update_Game();
}

void cInputManager::inputFlow_Update_GUIClicks(bool playerIsDead) {
    mClickInfo->mIsPlayerDead = playerIsDead;
    mJoypadWrapper->guiNav_Update();
    // Joypad navigation goes first. If it clicks something, mouse and touch are skipped for this
    // frame, so a single frame does not act on the GUI through two devices.
    if (mJoypadWrapper->guiNav_CheckForClicks(mClickInfo.get())) {
        mAnyKeyPressed = false;
        return;
    }
    // Mouse and touch exclude each other by this setting: in mouse mode the touch list is not
    // looked at, and in touch mode the mouse buttons are not.
    if (!cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE) {
        if (mButton_MouseButtonLeft.mIsFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsMouse_LeftClick(mMousePos_OrmetScreenPixels), playerIsDead);
        if (mButton_MouseButtonRight.mIsFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsMouse_RightClick(mMousePos_OrmetScreenPixels),
                                           playerIsDead);
        return;
    }
    // Both flags are rebuilt from the touches on each pass. A finger put down in one frame gives
    // pressed and fresh; the same finger still held in the next gives pressed only.
    mFishingTouchControl_Pressed = false;
    mFishingTouchControl_Pressed_WasFreshClick = false;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    for (auto& t : mTouch) {
        if (t->mIsActive && t->isFreshPress)
            inputFlow_Update_GUIClicks_Sub(mClickInfo->setAsTouch(t.get()), playerIsDead);
        // mGUIClickedThisFrame may have been set just above, so a touch taken by a window does not
        // reel. The flag is not lowered between touches, so those later in the list are ignored
        // for fishing too.
        if (!mGUIClickedThisFrame && t->mIsActive && e && e->isFishing()) {
            mFishingTouchControl_Pressed = true;
            if (t->isFreshPress) mFishingTouchControl_Pressed_WasFreshClick = true;
        }
    }
}

// Returns whether the GUI took the click. The callers here ignore the result; later steps read
// mGUIClickedThisFrame, which is why it is set before returning.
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
        // The side is split at half the screen width, and the middle belongs to combat: with a
        // half width of 960, x = 959 takes the movement stick and x = 960 the combat stick.
        cGUIButton_Thumbpad* stick = clickInfoIn->mTouch->mPosition_OrmetScreenPixels.x < cUtil::screen_GetHalfW()
                                         ? pads->mThumbpad_Movement
                                         : pads->mThumbpad_Combat;
        // A stick already held keeps its touch, so a second finger on the same side cannot pull it
        // away from the first.
        if (stick && !stick->mCurrentTouch) {
            stick->setCurrentTouch(clickInfoIn->mTouch);
            pads->setOuterRingPositions();
        }
    }
    // False even when a stick was grabbed: that touch is not a GUI click, so it does not set
    // mGUIClickedThisFrame.
    return false;
}

void cInputManager::inputFlow_General_StringInput() {
    cGUIModule_OnScreenKeyboard* keyboard = stringInputOf(mLinkedPlayer);
    if (!keyboard) return;
    if (cUtil::isPC()) {
        // Several characters can arrive in one frame, and they are applied in the order typed.
        const std::string& typed = pf::Input::inputString();
        for (size_t i = 0; i < typed.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(typed[i]);
            // Carriage return or line feed confirms the box, and 8 is the ASCII backspace. These
            // are handled here so that they do not end up in the text as characters.
            if (c == 13 || c == 10) {
                cWindow_Message::button_OKClicked();
            } else if (c == 8) {
                keyboardBackspace(keyboard);
            } else {
                // One character, kept whole when it is a multi-byte UTF-8 sequence.
                size_t len = 1;
                // The first byte of a UTF-8 sequence tells its length. For "é", bytes C3 A9, C3 is
                // at least C0 and below E0, so len is 2; i then moves on by 1 here and by 1 in the
                // loop header, past both bytes.
                if (c >= 0xF0)
                    len = 4;
                else if (c >= 0xE0)
                    len = 3;
                else if (c >= 0xC0)
                    len = 2;
                keyboardInsert(keyboard, typed.substr(i, len));
                i += len - 1;
            }
        }
        // The arrows and Delete are read as keys, apart from the typed text. The else chain allows
        // one of them per frame, with Left winning over Right and Right over Delete.
        if (pf::Input::getKeyDown(pf::keys::Left))
            keyboardMoveCursor(keyboard, -1, keyboard->mButton_ArrowL);
        else if (pf::Input::getKeyDown(pf::keys::Right))
            keyboardMoveCursor(keyboard, 1, keyboard->mButton_ArrowR);
        else if (pf::Input::getKeyDown(pf::keys::Delete))
            keyboard->modify_Delete();
    }
    if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) {
        // Start confirms the text unless GUI navigation rests on the No button, where confirming
        // would contradict the selection. The wrapper runs first, so the press is used up in
        // either case.
        if (buttonWrapper_OnScreenKeyboard_Confirm(true) &&
            !(openMessageBox() && openMessageBox()->mButton_No &&
              mJoypadWrapper->mGUINav_CurrentButton == openMessageBox()->mButton_No))
            cWindow_Message::button_OKClicked();
        if (buttonWrapper_OnScreenKeyboard_Space(true)) keyboardInsert(keyboard, " ", keyboard->mButton_Space);
        if (buttonWrapper_OnScreenKeyboard_Case(true)) keyboardToggleCase(keyboard);
    }
}

void cInputManager::inputFlow_Dialogue() {
    // The dialogue's own pause is excepted, since it would otherwise block the input that advances
    // it; a pause for another reason still stops the dialogue.
    if (cGameTimer::isPaused_Except(cGameTimer::PAUSECONDITION_GUI_DIALOGUEOPEN)) return;
    // With a choice active and mCurrentState other than 3, this returns without lowering a press,
    // so the click routing that follows can still deliver it to the GUI.
    if (cDialogueManager::mChoice_IsActive && cWindow_Dialogue::mSpecificClassInstance &&
        cWindow_Dialogue::mSpecificClassInstance->mCurrentState != 3)
        return;
    // Touch, left button, right button and the button roles are tried in turn, and the first match
    // ends the search, so one frame gives at most one dialogue click.
    for (auto& t : mTouch) {
        if (t->isFreshPress) {
            dialogueClick();
            t->isFreshPress = false;
            return;
        }
    }
    if (mButton_MouseButtonLeft.mIsFreshPress) {
        mButton_MouseButtonLeft.flagDownFreshPressOrRelease();
        dialogueClick();
        return;
    }
    if (mButton_MouseButtonRight.mIsFreshPress) {
        mButton_MouseButtonRight.flagDownFreshPressOrRelease();
        dialogueClick();
        return;
    }
    // The || chain stops at the first role found and lowers only that one. Roll/jump comes last
    // and counts on release, so a long hold does not advance the text.
    if (buttonWrapper_IsFreshPress_Cancel(true) || buttonWrapper_IsFreshPress_Interact(true) ||
        buttonWrapper_IsFreshPress_InteractionToggle(true) || buttonWrapper_IsFreshPress_Interact_Alternative(true) ||
        buttonWrapper_IsFreshPress_Inventory(true) || buttonWrapper_IsFreshPress_PauseMenu(true) ||
        buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(false))
        dialogueClick();
}

void cInputManager::inputFlow_Update_MainMenu() {
    if (isDragging(mLinkedPlayer)) mLinkedPlayer->mDragAndDropManager->update();
    inputFlow_Update_GUIClicks(false);
}

void cInputManager::inputFlow_Update_Game() {
    // True means that the editor shortcut has used the frame, and the rest of the game flow is
    // skipped.
    if (cUtil::isEditor() && inputFlow_Process_EditorOnly()) return;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    // Only the seat that the chooser belongs to is confined to it. It can click, with the
    // dead-player mark set on the click, but gets no hotbar, movement or combat.
    if (e && e->mIsDead && respawnChooser() && respawnChooser()->mLinkedPlayer == mLinkedPlayer) {
        inputFlow_Update_GUIClicks(true);
        return;
    }
    if (isDragging(mLinkedPlayer)) mLinkedPlayer->mDragAndDropManager->update();
    if (e && e->isFishing()) {
        inputFlow_CheckButtons_Game_InGUI();
        inputFlow_Update_GUIClicks(false);
        // Combat is updated only if the gate is open and the fishing manager asks for it.
        // Otherwise its state is cleared by hand, so aim or fire from before the cast does not
        // linger.
        if (mControl_CanDoMovementAndCombat && cFishingGameManager::input_ShouldUpdateCombat(e->mFishingData)) {
            updateCombat();
        } else {
            mCombatPressed = false;
            mCombatPressed_WasActivatedFromALegitimateClick = false;
            mCombatVector = {};
        }
        mMovementVector = {};
        // Called last because it receives this manager: by now the click routing has filled the
        // fishing touch flags, and the combat values belong to this frame.
        cFishingGameManager::input_Update(e->mFishingData, this);
    } else {
        // The hotbars are asked before the game keys because they share joypad buttons: with a
        // bind button held, Triangle means a slot, not its game role.
        if (mControl_CanDoHotbarInput) inputFlow_HotbarShortcuts();
        inputFlow_CheckButtons_Game_InGUI();
        inputFlow_Update_GUIClicks(false);
        if (mControl_CanDoMovementAndCombat) {
            // Game keys come before updateMovement, so a roll requested here uses the movement
            // vector left by the previous frame.
            inputFlow_CheckButtons_Game_NoGUIOpen();
            updateMovement();
            updateCombat();
        } else {
            reset_MovementAndCombatOnly();
        }
    }
    cGUIManager::smartBox_UpdateWindows();
}

pf::Vec2 cInputManager::keyboardMovementVector() const {
    // The seat's own key bindings are used only once a user setting has been loaded; until then
    // the platform's named axes decide.
    if (cUtil::isPC() && cWindow_KeyboardRemap::mHasLoadedAUserSetting) {
        pf::Vec2 v;
        // Opposite keys do not cancel out: Left wins over Right, and Down over Up. Left with Up
        // gives {-1, 1}, which is not shortened to length 1.
        v.x = mButtonKB_Left->mIsHeldDown ? -1.0f : (mButtonKB_Right->mIsHeldDown ? 1.0f : 0.0f);
        v.y = mButtonKB_Down->mIsHeldDown ? -1.0f : (mButtonKB_Up->mIsHeldDown ? 1.0f : 0.0f);
        return v;
    }
    return {pf::Input::getAxis("Horizontal"), pf::Input::getAxis("Vertical")};
}

void cInputManager::inputFlow_CheckButtons_Game_InGUI() {
    // An open map without a message box over it takes the direction input into
    // mMovementVector_GUI. It also returns early, so the inventory close key is not tested
    // meanwhile.
    if (openFullmap() && !openMessageBox()) {
        pf::Vec2 v;
        if (mHasKeyboardAndMouse && mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB)
            v = keyboardMovementVector();
        else if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_TOUCH)
            cWindow_Thumbpads::getMovement_AddToVector(v);
        else if (mMostRecentlyUsedInputMethod == MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
            mJoypadWrapper->getCombat_AddToVector(v);
        mMovementVector_GUI = clampEach(v);
        const int context = openFullmap()->mContext_Requested;
        // Only contexts 0 and 2 let the key close the map. Lowering the press matters, because
        // inputFlow_CheckButtons_Game_NoGUIOpen asks for the same role later and would open the
        // map again if it runs in this frame.
        if ((context == 0 || context == 2) && buttonWrapper_IsFreshPress_Map(true))
            openFullmap()->setActive(false, true);
        return;
    }
    // Without this, the last direction given on the map would remain after it closes.
    mMovementVector_GUI = {};
    // The inventory is tested before the key. If it is closed, Escape is not used up here and can
    // still open the options later in the frame.
    if (mHasKeyboardAndMouse && isInventoryOpen(mLinkedPlayer) &&
        buttonWrapper_IsFreshPress_InventoryClose_KeybOnly(true))
        mLinkedPlayer->mPlayerWindow->closeAll_PlayerMenuType_Windows({});
}

void cInputManager::inputFlow_HotbarShortcuts() {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (!e) return;
    if (mHasKeyboardAndMouse) {
        // Keys 0 to 9 map straight to slots 0 to 9; slot 9 is also the one that a right click
        // requests in updateCombat.
        for (int i = 0; i < 10; ++i)
            if (mButton_Hotbar[i]->isFreshPress(true)) cGameChanger::hotbar_RequestProcess(e, i);
    }
    cJoypadDevice* jp = boundJoypad();
    if (jp && mJoypadWrapper->mIsUsingJoypad &&
        (mJoypadWrapper->mHotbar_IsHoldingBindButton_L2 || mJoypadWrapper->mHotbar_IsHoldingBindButton_R2)) {
        // The position in this array is the slot index, so its order must not change: the D-pad
        // clockwise from up gives 0 to 3, the face buttons clockwise from Triangle give 4 to 7.
        // Cross is therefore 6, and the held bind buttons are passed along with it.
        cInputManagerButton* slots[8] = {jp->mButton_DPad_U, jp->mButton_DPad_R,   jp->mButton_DPad_D,
                                         jp->mButton_DPad_L, jp->mButton_Triangle, jp->mButton_Circle,
                                         jp->mButton_Cross,  jp->mButton_Square};
        for (int i = 0; i < 8; ++i)
            if (slots[i]->isFreshPress(true))
                mJoypadWrapper->hotbar_HandleClicked(i, mJoypadWrapper->mHotbar_IsHoldingBindButton_L2,
                                                     mJoypadWrapper->mHotbar_IsHoldingBindButton_R2);
    }
}

// Performs at most one action per frame, and the order of the tests is the priority. The gates
// stand before the wrappers, so a press for a closed gate is not used up.
void cInputManager::inputFlow_CheckButtons_Game_NoGUIOpen() {
    cPlayer* me = mLinkedPlayer;
    cEntity* e = me ? me->mCurrentlyControllingEntity : nullptr;
    if (mControl_CanQuickSave && buttonWrapper_IsFreshPress_QuickSave(true)) {
        cGameSaveManager::autoSave_Request(true);
        return;
    }
    if (mControl_CanOpenOptions && buttonWrapper_IsFreshPress_PauseMenu(true)) {
        openOptions(me);
        return;
    }
    if (buttonWrapper_IsFreshPress_Map(true)) {
        cWindow_Fullmap::setActive_Context_Normal(me);
        return;
    }
    if (buttonWrapper_IsFreshRelease_RollJump_SpecialTiming(false)) {
        if (e) {
            // Jump wins when both rules are on, and with neither the release is used up without
            // effect.
            if (cGameSettings::RULE_ENTITY_CANJUMP)
                e->jump_RequestJump();
            else if (cGameSettings::RULE_ENTITY_CANROLL)
                e->roll_Player_RequestRoll(mMovementVector);
        }
        return;
    }
    if (buttonWrapper_IsFreshPress_Interact(true)) {
        // In a mount the same key asks to leave it and does not look for an interaction.
        if (e && e->isInMount()) {
            if (interaction_CanProcessInteraction()) cGameChanger::mount_RequestExit(e, nullptr, true);
        } else {
            if (cInteractionManager* finder = me ? me->getInteractionManager() : nullptr)
                finder->interaction_RequestProcess(false);
        }
        return;
    }
    // These two roles are asked only while there is a current entry. Without one their presses
    // stay raised, so a pad button shared with the character toggle still reaches that test below.
    if (cInteractionManager* finder = me ? me->getInteractionManager() : nullptr; finder && finder->mCurrentEntry) {
        if (buttonWrapper_IsFreshPress_Interact_Alternative(true)) {
            if (e && e->isInMount()) {
                if (interaction_CanProcessInteraction()) cGameChanger::mount_RequestExit(e, nullptr, true);
            } else {
                finder->interaction_RequestProcess(true);
            }
            return;
        }
        if (buttonWrapper_IsFreshPress_InteractionToggle(true)) {
            if (!(e && e->isInMount())) finder->requestToggle();
            return;
        }
    }
    if (buttonWrapper_IsFreshPress_ToggleCharacter(true)) {
        cGameChanger::companion_ToggleControlling(me, false, true, false);
        return;
    }
    if (buttonWrapper_IsFreshPress_Inventory(true)) {
        openPlayerMenuOrEquipment(me);
        return;
    }
}

// Only the most recently used method contributes. The vector starts at zero, so releasing the
// stick or keys stops movement at once.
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
    // A right click requests slot 9, unless the GUI has already taken a click in this frame.
    if (!mGUIClickedThisFrame && method == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB &&
        mButton_MouseButtonRight.isFreshPress(true) && e)
        cGameChanger::hotbar_RequestProcess(e, 9);
    mCombatVector = {};
    mCombatVector_Preview = {};
    if (mHasKeyboardAndMouse && method == MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) {
        // The preview follows the pointer even when no button is down, so aim can be shown before
        // firing.
        mCombatVector_Preview = mMousePos_OrmetCameraUnits_FromCurrentControllingEntity;
        // Firing has to begin with a press that is fresh while this method runs; a button held
        // from before adds nothing. Once begun, it lasts until the button is released, when the
        // flag drops and the vector stays zero.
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
    // Copied before the inversion and normalising below, so the preview keeps the raw direction
    // and length.
    if (method != MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) mCombatVector_Preview = mCombatVector;
    // Measured on the raw length, before normalising. With a dead zone of 0.3, {0.2, 0.2} has
    // length 0.28 and does not count, while {0.3, 0.3} with 0.42 does.
    mCombatPressed = mCombatVector.length() > cGameSettings::INPUT_JOYPAD_COMBATPRESSED_DEADZONE;
    // A mounted entity does not attack by this route. The vectors keep their raw values, neither
    // inverted nor normalised.
    if (e && e->isInMount()) {
        mCombatPressed = false;
        return;
    }
    // Normalising waits for a press, so a zero vector within the dead zone is not divided by its
    // length. {3, 4} becomes {0.6, 0.8}; from here the vector gives direction only.
    if (mCombatPressed) {
        if (cGameSettings::COMBAT_INVERTAIM) mCombatVector = -mCombatVector;
        mCombatVector = mCombatVector.normalized();
    }
}
