/*
 * Connects one joypad to player movement, combat aim and a GUI cursor that moves from button to
 * button. Focus is held in mGUINav_Active, mGUINav_CurrentWindow and mGUINav_CurrentButton; window
 * notifications, direction presses and scene changes alter it, and guiNav_Update keeps the cursor
 * on the focused button. The target position is set at once while the drawn object glides after
 * it. updateButtons has to run before guiNav_Update and the click check, which read the press
 * states it refreshes. Window and button pointers are borrowed and must be cleared when a window
 * goes away.
 */
#include "ui/input/cJoypadWrapper.h"

#include <algorithm>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SmoothDamp.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

namespace {
// Canvas objects are placed through their rect transform, in screen pixels like the buttons.
pf::Vec2 screenPositionOf(const pf::Object* o) {
    const auto* rt = o->getComponent<pf::RectTransform>();
    return rt ? rt->worldPosition() : o->position();
}
void setScreenPosition(pf::Object* o, pf::Vec2 p) {
    if (auto* rt = o->getComponent<pf::RectTransform>())
        rt->setWorldPosition(p);
    else
        o->setPosition(p);
}

// The drawn cursor trails its button by this smoothing time, in seconds.
constexpr float CURSOR_SMOOTHTIME = 0.08f;

cPlayer* playerOf(const cInputManager* m) {
    return m ? m->mLinkedPlayer : nullptr;
}
} // namespace

// Rides on the cursor object so the wrapper never keeps pointing at a cursor its scene destroyed.
class cJoypadCursorLink : public pf::Component {
public:
    // The link runs both ways with plain pointers: onDestroy clears the wrapper's cursor fields,
    // and the wrapper's destructor clears this one, so either side may go first.
    cJoypadWrapper* mOwner = nullptr;
    void onDestroy() override {
        if (!mOwner) return;
        mOwner->mGUINav_GameObject = nullptr;
        mOwner->mGUINav_Image = nullptr;
        mOwner->mGUINav_CanvasFader = nullptr;
        mOwner->mGUINav_CursorLink = nullptr;
    }
};

cJoypadWrapper::cJoypadWrapper(cInputManager* inputManagerIn) : mLinkedInputManager(inputManagerIn) {
    all().push_back(this);
}

cJoypadWrapper::~cJoypadWrapper() {
    if (mGUINav_CursorLink) mGUINav_CursorLink->mOwner = nullptr;
    std::vector<cJoypadWrapper*>& v = all();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Must run while the window's buttons still exist, because it reads mParentWindow from the focused
// one.
void cJoypadWrapper::staticContainer_ForgetWindow(const cWindow* windowIn) {
    for (cJoypadWrapper* j : all()) {
        if (j->mGUINav_CurrentWindow == windowIn) j->mGUINav_CurrentWindow = nullptr;
        if (j->mGUINav_CurrentButton && j->mGUINav_CurrentButton->mParentWindow == windowIn) {
            j->mGUINav_CurrentButton = nullptr;
            // The flag is lowered directly: guiNav_SetActive would go through
            // init_EnsureJoypadCursorInit and could spawn a cursor here.
            j->mGUINav_Active = false;
            if (j->mGUINav_GameObject) j->mGUINav_GameObject->setActive(false);
        }
    }
}

// The vector is never deleted, so a wrapper destroyed late in program exit can still remove
// itself.
std::vector<cJoypadWrapper*>& cJoypadWrapper::all() {
    static auto* wrappers = new std::vector<cJoypadWrapper*>();
    return *wrappers;
}

// For the methods that ask here, switching joypads off in the settings has the same effect as
// having no device.
bool cJoypadWrapper::hasDevice() const {
    return mJoypadDevice && cGameSettings::INPUT_JOYPAD_ENABLED;
}

// A window without a player belongs to nobody, even if this wrapper has no player either.
bool cJoypadWrapper::isOwnPlayer(const cWindow* w) const {
    return w && w->mLinkedPlayer && w->mLinkedPlayer == playerOf(mLinkedInputManager);
}

void cJoypadWrapper::updateButtons() {
    if (!hasDevice()) {
        // Cleared because a flag left standing after the device is gone would keep
        // guiNav_ProcessDirectionPress blocked.
        mHotbar_IsHoldingBindButton_L2 = false;
        mHotbar_IsHoldingBindButton_R2 = false;
        return;
    }
    mJoypadDevice->allButtons_Update();
    const bool canExpand = mLinkedInputManager && mLinkedInputManager->mControl_Joypad_CanExpandHotbars;
    mHotbar_IsHoldingBindButton_L2 = canExpand && mJoypadDevice->mButton_L2_->mIsHeldDown;
    mHotbar_IsHoldingBindButton_R2 = canExpand && mJoypadDevice->mButton_R2_->mIsHeldDown;
}

// Adds to v, so other input already in it is kept. The result tells whether this stick
// contributed, not whether v is non-zero.
bool cJoypadWrapper::getMovement_AddToVector(pf::Vec2& v) {
    if (!hasDevice()) return false;
    mWorkingVector = {mJoypadDevice->readAxis_MovementX(), mJoypadDevice->readAxis_MovementY()};
    mWorkingVector = mWorkingVector * cGameSettings::INPUT_JOYPAD_PLAYERMOVEMENTSPEEDBOOSTCOMPENSATION;
    v += mWorkingVector;
    return mWorkingVector.sqrLength() > 0.0f;
}

// Unlike movement, aim is ignored unless the joypad was the input used last, and it gets no speed
// compensation.
bool cJoypadWrapper::getCombat_AddToVector(pf::Vec2& v) {
    if (!hasDevice() || !mLinkedInputManager ||
        mLinkedInputManager->mMostRecentlyUsedInputMethod != cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD)
        return false;
    mWorkingVector = {mJoypadDevice->readAxis_CombatX(), mJoypadDevice->readAxis_CombatY()};
    v += mWorkingVector;
    return mWorkingVector.sqrLength() > 0.0f;
}

void cJoypadWrapper::resetAll_(bool /*isFromDeath*/) {
    if (mJoypadDevice) mJoypadDevice->allButtons_Reset();
}

// ---- Directions ----

void cJoypadWrapper::guiNav_Update() {
    if (!hasDevice()) {
        if (mGUINav_Active) guiNav_SetActive(false);
        return;
    }
    cJoypadDevice* d = mJoypadDevice;
    struct Dir {
        cInputManagerButton* stick;
        cInputManagerButton* pad;
        float x, y;
    };
    // Down, up, left, right: the order several directions of one frame are taken in.
    const Dir dirs[4] = {{d->mButton_Analog_GUINAV_D, d->mButton_DPad_D, 0.0f, 1.0f},
                         {d->mButton_Analog_GUINAV_U, d->mButton_DPad_U, 0.0f, -1.0f},
                         {d->mButton_Analog_GUINAV_L, d->mButton_DPad_L, -1.0f, 0.0f},
                         {d->mButton_Analog_GUINAV_R, d->mButton_DPad_R, 1.0f, 0.0f}};
    const auto fresh = [](cInputManagerButton* b) { return b && b->mIsFreshPress; };
    const auto held = [](cInputManagerButton* b) { return b && b->mIsHeldDown; };
    for (const Dir& dir : dirs) {
        // Each direction is handled on its own, so down and right pressed in one frame make two
        // steps.
        if (!fresh(dir.stick) && !fresh(dir.pad)) continue;
        guiNav_ProcessDirectionPress(dir.x, dir.y, true);
        mGUINav_HeldDownDirectionDelay = GUINAV_HELDDIRECTIONDELAY_INITIAL;
    }
    if (mGUINav_HeldDownDirectionDelay > 0.0f) mGUINav_HeldDownDirectionDelay -= pf::Time::deltaTime();
    // This timer gives auto-repeat: a fresh press loads the initial delay, and once that runs out
    // a held direction steps again and loads the repeat delay. The check stands before the loop,
    // so two held directions both repeat in the same frame.
    if (mGUINav_HeldDownDirectionDelay <= 0.0f) {
        for (const Dir& dir : dirs) {
            if (!held(dir.stick) && !held(dir.pad)) continue;
            guiNav_ProcessDirectionPress(dir.x, dir.y, true);
            mGUINav_HeldDownDirectionDelay = GUINAV_HELDDIRECTIONDELAY_REPEATED;
        }
    }
    // Runs after the presses so the cursor aims at the new button in the same frame, and also
    // without a press so that it follows a button that moves.
    if (mGUINav_Active && mGUINav_CurrentButton) {
        guiNav_SetCursorAtCurrentButton();
        guiNav_UpdateCursorSmoothTransition();
    }
}

void cJoypadWrapper::guiNav_ProcessDirectionPress(float xDir, float yDir, bool playAudio) {
    // With a bank key held the D-pad picks hotbar bank slots instead.
    if (mHotbar_IsHoldingBindButton_L2 || mHotbar_IsHoldingBindButton_R2) return;
    // Without a window the press only brings the cursor into scope; it does not also move it.
    if (!mGUINav_CurrentWindow) {
        guiNav_ProcessComeIntoScope(false);
        return;
    }
    cGUIButton* before = mGUINav_CurrentButton;
    guiNav_FindNewButtonFromDir(xDir, yDir);
    if (mGUINav_CurrentButton != before && playAudio) cAudioSFX::play(cAudioSFXBH::sGUI_GUINavMove, 1.0f);
}

void cJoypadWrapper::guiNav_FindNewButtonFromDir(float xDir, float yDir) {
    if (!mGUINav_CurrentButton) return;
    if (!mGUINav_CurrentButton->mExtension_Joypad) {
        cUtil::log("CURRENT BUTTON DOES NOT HAVE A JOYPAD EXTENSION!!! ERRROR!");
        return;
    }
    cGUIButton* next = mGUINav_CurrentButton->mExtension_Joypad->getNewButtonFromDir(xDir, yDir);
    if (next && next != mGUINav_CurrentButton) guiNav_SetCurrentButton(next);
}

// ---- The drawn cursor ----

void cJoypadWrapper::guiNav_SetCursorAtCurrentButton() {
    cGUIButton* b = mGUINav_CurrentButton;
    if (!b) {
        if (mGUINav_Active) guiNav_SetActive(false);
        return;
    }
    // guiNav_SetActive raises the flag before it calls back into this method, so the second entry
    // goes past this check and the recursion ends.
    if (!mGUINav_Active) {
        // Turning on places the cursor itself.
        guiNav_SetActive(true);
        return;
    }
    mGUINav_CurrentWindow = b->mParentWindow;
    if (cUtil::hasChangingScreenResolution() ||
        (b->mParentWindow && b->mParentWindow->mUsePlayerWindowCollectionScaling))
        b->recalcPixelSize();
    pf::Vec2 p = b->screenPosition() + b->mScaledPivotOffset;
    const float ax = b->mExtension_Joypad ? b->mExtension_Joypad->mAnchorX : cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    const float ay = b->mExtension_Joypad ? b->mExtension_Joypad->mAnchorY : cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    // The anchor is measured from the top-left with y down; screen y grows upwards.
    p.x += b->mPixelSizeHalf.x * (2.0f * ax - 1.0f);
    // With half sizes 40 and 20, anchor (1, 1) adds 40 to x and takes 20 from y, the bottom right
    // corner; (0.5, 0.5) changes nothing.
    p.y -= b->mPixelSizeHalf.y * (2.0f * ay - 1.0f);
    mGUINav_CurrentPosition = p;
    // The hover uses the target position, not the gliding one, and is withheld while touch has the
    // cursor hidden.
    if (!mIsHiddenAndInactive_WhilstTouchBeingUsed && b->mParentWindow)
        b->mParentWindow->button_HandleNewHoverFromJoypad(b, p);
}

// mGUINav_CurrentPosition is the target here. Start values are read back from the object, and the
// velocity of each axis has to survive between calls for the damping to be smooth.
void cJoypadWrapper::guiNav_UpdateCursorSmoothTransition() {
    if (!mGUINav_GameObject) return;
    const pf::Vec2 at = screenPositionOf(mGUINav_GameObject);
    const float dt = pf::Time::deltaTime();
    const float x = pf::smoothDamp(at.x, mGUINav_CurrentPosition.x, mGUINav_VelocityX, CURSOR_SMOOTHTIME, dt);
    const float y = pf::smoothDamp(at.y, mGUINav_CurrentPosition.y, mGUINav_VelocityY, CURSOR_SMOOTHTIME, dt);
    setScreenPosition(mGUINav_GameObject, {x, y});
}

pf::Vec2 cJoypadWrapper::guiNav_GetDrawnPosition() const {
    return mGUINav_GameObject ? screenPositionOf(mGUINav_GameObject) : mGUINav_CurrentPosition;
}

void cJoypadWrapper::init_EnsureJoypadCursorInit() {
    // Makes the call repeatable. When the cursor object is destroyed its link sets this pointer to
    // null, and the next call builds a new one.
    if (mGUINav_GameObject) return;
    mGUINav_GameObject = cSpawnManager::spawnGUIJoypadCursor();
    if (!mGUINav_GameObject) {
        // Without its template the cursor still keeps focus; it is only not drawn.
        mGUINav_GameObject = pf::Object::create("joypadCursor_MissingTemplate");
    }
    if (pf::Object* container = pf::Object::find(cGUITemplates::JOYPADCURSOR_NAME))
        mGUINav_GameObject->setParent(container, false);
    mGUINav_CursorLink = mGUINav_GameObject->addComponent<cJoypadCursorLink>();
    mGUINav_CursorLink->mOwner = this;
    mGUINav_CanvasFader = mGUINav_GameObject->getComponent<cGUIModule_CanvasGroupFader>();
    const auto& kids = mGUINav_GameObject->children();
    mGUINav_Image = kids.empty() ? nullptr : kids.front()->getComponent<pf::Image>();
    if (!mGUINav_CanvasFader || !mGUINav_Image)
        cUtil::log("Joypad cursor template lacks its fader or its image (child 0); the cursor is drawn without them");
    mGUINav_GameObject->setActive(false);
}

void cJoypadWrapper::guiNav_SetActualGameObjectActiveBasedOnValues() {
    init_EnsureJoypadCursorInit();
    if (!mGUINav_GameObject || mGUINav_GameObject->isDestroyed()) return;
    // Touch hides only the drawing. mGUINav_Active and the focused button stay as they are, so the
    // cursor can return to its button.
    if (mIsHiddenAndInactive_WhilstTouchBeingUsed) {
        mGUINav_GameObject->setActive(false);
        return;
    }
    if (mGUINav_GameObject->activeInHierarchy() == mGUINav_Active) return;
    mGUINav_GameObject->setActive(mGUINav_Active);
    if (!mGUINav_Active) return;
    // A cursor that appears jumps to its button and fades in shortly after.
    if (mGUINav_CanvasFader) {
        mGUINav_CanvasFader->requestHidden(true, 1.0f);
        mGUINav_CanvasFader->requestVisible(false, 0.7f, 0.15f);
    }
    // Computes the target first, since the jump below copies it. Zeroing the velocities keeps
    // speed from the last glide out of the new one.
    guiNav_SetCursorAtCurrentButton();
    setScreenPosition(mGUINav_GameObject, mGUINav_CurrentPosition);
    mGUINav_VelocityX = 0.0f;
    mGUINav_VelocityY = 0.0f;
}

// ---- Focus ----

void cJoypadWrapper::guiNav_SetActive(bool valIn) {
    // Also the stop for the mutual calls with guiNav_SetCursorAtCurrentButton. Turning off drops
    // the button but leaves the window set.
    if (mGUINav_Active == valIn) return;
    mGUINav_Active = valIn;
    if (!valIn) mGUINav_CurrentButton = nullptr;
    guiNav_SetActualGameObjectActiveBasedOnValues();
    // On without a button cannot hold.
    if (mGUINav_Active && !mGUINav_CurrentButton) guiNav_SetActive(false);
}

void cJoypadWrapper::guiNav_NotifyNewWindowActivated(cWindow* w) {
    if (!mIsUsingJoypad || !mJoypadDevice || !w || !w->mExtension_Joypad) return;
    // The message box keeps focus against everything but another critical window.
    if (w->mWindowType != cWindow::WINDOWTYPE_CRITICAL && cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen)
        return;
    mGUINav_CurrentWindow = w;
    mGUINav_CurrentButton = w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false);
    // If the state already fits, nothing is moved here; the next guiNav_Update takes the cursor to
    // the new button.
    if (mGUINav_Active == (mGUINav_CurrentButton != nullptr)) return;
    if (mGUINav_CurrentButton)
        guiNav_SetActive(true);
    else
        guiNav_SetActive(false);
}

void cJoypadWrapper::guiNav_NotifyWindowRemoved(cWindow* w) {
    if (!w || w != mGUINav_CurrentWindow) return;
    if (!mIsUsingJoypad || !w->mExtension_Joypad) {
        // Focus never stays on a window that left the stack, used or not.
        mGUINav_CurrentWindow = nullptr;
        if (mGUINav_CurrentButton && mGUINav_CurrentButton->mParentWindow == w) guiNav_SetActive(false);
        mGUINav_CurrentButton = nullptr;
        return;
    }
    // The removed window must already be inactive or out of the container, or the search could
    // choose it again.
    guiNav_FindWindowDontHaveOne();
}

// Takes the first match from index 0 upwards. True means a window was found, not that the cursor
// shows: a window without a default button makes the cursor turn itself off again.
bool cJoypadWrapper::guiNav_FindWindowDontHaveOne() {
    mGUINav_CurrentWindow = nullptr;
    mGUINav_CurrentButton = nullptr;
    for (int i = 0; i < cGUIManager::mWindowContainer_Total; i++) {
        cWindow* w = cGUIManager::mWindowContainer[static_cast<size_t>(i)];
        if (!w || !w->mIsActive || !w->mExtension_Joypad || !isOwnPlayer(w)) continue;
        mGUINav_CurrentWindow = w;
        mGUINav_CurrentButton = w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false);
        if (!mGUINav_Active)
            guiNav_SetActive(true);
        else
            guiNav_SetCursorAtCurrentButton();
        return true;
    }
    if (mGUINav_Active) guiNav_SetActive(false);
    return false;
}

void cJoypadWrapper::guiNav_ProcessComeIntoScope(bool /*log*/) {
    if (!mGUINav_CurrentWindow) {
        if (!guiNav_FindWindowDontHaveOne() && mGUINav_Active) guiNav_SetActive(false);
        return;
    }
    // Window and button have to agree, so a button of another window is dropped and replaced by
    // this window's default. A button that does fit is kept.
    if (mGUINav_CurrentButton && mGUINav_CurrentButton->mParentWindow != mGUINav_CurrentWindow)
        mGUINav_CurrentButton = nullptr;
    if (mGUINav_CurrentButton) return;
    mGUINav_CurrentButton = mGUINav_CurrentWindow->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, true);
    guiNav_SetCursorAtCurrentButton();
}

// Clearing the window as well forces a search through the whole window container, where
// guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive clears only the button and stays
// with a window already set.
void cJoypadWrapper::guiNav_ProcessComeIntoScope_ForceLookForNew(bool log) {
    mGUINav_CurrentWindow = nullptr;
    mGUINav_CurrentButton = nullptr;
    guiNav_ProcessComeIntoScope(log);
}

void cJoypadWrapper::guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive() {
    if (mGUINav_CurrentButton && mGUINav_CurrentButton->isActive()) return;
    mGUINav_CurrentButton = nullptr;
    guiNav_ProcessComeIntoScope(false);
}

void cJoypadWrapper::guiNav_SetCurrentButton(cGUIButton* bIn) {
    if (!bIn || !mIsUsingJoypad) {
        if (mGUINav_Active) guiNav_SetActive(false);
        return;
    }
    mGUINav_CurrentButton = bIn;
    // The window follows the button, which is how a direction can carry focus into another window.
    mGUINav_CurrentWindow = bIn->mParentWindow;
    if (mGUINav_CurrentWindow) cGUIManager::window_PushToTop(mGUINav_CurrentWindow, -1);
    guiNav_SetCursorAtCurrentButton();
}

void cJoypadWrapper::setIsUsingJoypad(bool valIn) {
    // Reported on every call with true, even when the joypad was already in use, so it has to
    // stand before the early return.
    if (valIn && mLinkedInputManager) mLinkedInputManager->setMostRecentlyUsedInputMethod_Joypad();
    if (valIn == mIsUsingJoypad) return;
    mIsUsingJoypad = valIn;
    if (valIn) {
        cPlayer* p = playerOf(mLinkedInputManager);
        if (p && p->mPlayerWindow) p->mPlayerWindow->setup_AsJoypad();
    } else if (mGUINav_Active) {
        guiNav_SetActive(false);
    }
}

// Showing an active cursor again takes the same path as turning it on, so it jumps to its button
// instead of gliding from where it was hidden.
void cJoypadWrapper::guiNav_SetHiddenAndInactiveWhilstTouchIsBeingUsed(bool valIn) {
    if (mIsHiddenAndInactive_WhilstTouchBeingUsed == valIn) return;
    mIsHiddenAndInactive_WhilstTouchBeingUsed = valIn;
    guiNav_SetActualGameObjectActiveBasedOnValues();
}

// ---- Clicks and banks ----

bool cJoypadWrapper::guiNav_CheckForClicks(cClickInfo* clickInfoIn) {
    if (!hasDevice() || !mGUINav_Active || !mGUINav_CurrentButton || !clickInfoIn) return false;
    cJoypadDevice* d = mJoypadDevice;
    enum Flag { SUBMIT, DRAG, CANCEL, R1, L1, TRIANGLE };
    struct Key {
        cInputManagerButton* button;
        bool needsClickEnabled;
        Flag flag;
    };
    // Table order is priority and one call handles one key at most: with cross and square both
    // fresh on a clickable button, cross submits and square is left untouched. Those two need a
    // clickable button; the rest also work on a disabled one.
    const Key keys[] = {{d->mButton_Cross, true, SUBMIT},   {d->mButton_Square, true, DRAG},
                        {d->mButton_Circle, false, CANCEL}, {d->mButton_R1_, false, R1},
                        {d->mButton_L1_, false, L1},        {d->mButton_Triangle, false, TRIANGLE}};
    cGUIButton* b = mGUINav_CurrentButton;
    cWindow* w = b->mParentWindow;
    for (const Key& k : keys) {
        if (!k.button || !k.button->mIsFreshPress) continue;
        if (k.needsClickEnabled && !b->mClickEnabled) {
            // The press stays fresh: a later step of the frame may still take it.
            cAudioSFX::play(cAudioSFXBH::sGUI_ButtonClickedDisabledButton, 1.0f);
            return false;
        }
        // Consumed before the window reacts, so the same press is not seen as fresh again by
        // whatever runs next.
        k.button->flagDownFreshPressOrRelease();
        clickInfoIn->setAsJoypad__(this, mGUINav_CurrentPosition, k.flag == SUBMIT, k.flag == DRAG, k.flag == TRIANGLE,
                                   k.flag == CANCEL, k.flag == L1, k.flag == R1);
        if (!w) return k.flag == CANCEL;
        if (k.flag == CANCEL) {
            // Backing out is always consumed, whether the window does anything with it or not.
            w->button_HandleCancelOrBackRequest(clickInfoIn);
            return true;
        }
        return w->button_ProcessClickFromJoypad(b, clickInfoIn);
    }
    return false;
}

void cJoypadWrapper::hotbar_HandleClicked(int hotbarSlotIndexIn, bool L2, bool R2) {
    // Index 3 means slot 3, 13 with L2 or 21 with R2, and L2 wins if both are held. L2 has 8
    // slots, 10 to 17, before the R2 bank starts at 18, so its index must stay within 0 to 7.
    const int slot = L2 ? hotbarSlotIndexIn + 10 : R2 ? hotbarSlotIndexIn + 18 : hotbarSlotIndexIn;
    cPlayer* p = playerOf(mLinkedInputManager);
    // With no ordinary window open the press goes to the slot itself. Otherwise it assigns what
    // the cursor stands on, which needs an active cursor in the inventory or ability window.
    if (!cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen) {
        cGameChanger::hotbar_RequestProcess(p ? p->mCurrentlyControllingEntity : nullptr, slot);
        return;
    }
    if (!mGUINav_Active || !p || !p->mPlayerWindow) return;
    cPlayerWindowCollection* set = p->mPlayerWindow;
    cWindow_Hotbar* hw = set->mWindow_Hotbar;
    if (!hw) return;
    auto target = [&]() -> cGUIButton* {
        // mButton_Slot is read only after fullyInit, so that its buttons are set up first. A slot
        // past the end of the list gives null.
        hw->fullyInit();
        return slot < static_cast<int>(hw->mButton_Slot.size()) ? hw->mButton_Slot[static_cast<size_t>(slot)] : nullptr;
    };
    if (set->mWindow_Inventory_Player && mGUINav_CurrentWindow == set->mWindow_Inventory_Player) {
        // Buttons of the inventory window that are not slots fail the cast, and the press does
        // nothing.
        if (auto* slotButton = dynamic_cast<cGUIButton_InvSlot*>(mGUINav_CurrentButton))
            cGameChanger::hotbar_RequestSet(hw, target(), slotButton->mLinkedItem, nullptr, true);
        return;
    }
    if (set->mWindow_Ability && mGUINav_CurrentWindow == set->mWindow_Ability) {
        if (cWindow_Ability_Sub_Item* cell =
                set->mWindow_Ability->getAbilitySubItem_FromGUIButton(mGUINav_CurrentButton);
            cell && cell->mLinkedAbility)
            cGameChanger::hotbar_RequestSet(hw, target(), nullptr, cell->mLinkedAbility, true);
    }
}

// ---- Scene changes ----

void cJoypadWrapper::sceneChange_PrepareForSceneChange() {
    if (mGUINav_Active) guiNav_SetActive(false);
    // The cursor outlives the scene: it leaves the old scene's container until the next one adopts it.
    if (mGUINav_GameObject && !mGUINav_GameObject->isDestroyed()) {
        mGUINav_GameObject->setParent(nullptr, false);
        mGUINav_GameObject->setKeepAcrossScenes(true);
    }
}

void cJoypadWrapper::sceneChange_ResyncFromSceneChange() {
    init_EnsureJoypadCursorInit();
    if (!mGUINav_GameObject) return;
    if (pf::Object* container = pf::Object::find(cGUITemplates::JOYPADCURSOR_NAME)) {
        // A missing parent marks a cursor that sceneChange_PrepareForSceneChange detached. The
        // test has to come before setParent, and the keep flag is lifted so that the cursor
        // belongs to the new scene.
        if (!mGUINav_GameObject->parent()) mGUINav_GameObject->setKeepAcrossScenes(false);
        mGUINav_GameObject->setParent(container, false);
    }
    mGUINav_GameObject->setLocalScale({1.0f, 1.0f});
    mGUINav_GameObject->setActive(false);
}

// The pointer is borrowed: the input manager keeps ownership. A null player, manager or wrapper
// gives null.
cJoypadWrapper* cJoypadWrapper::ofPlayer(const cPlayer* playerIn) {
    return playerIn && playerIn->mInputManager_Mem ? playerIn->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
}
