/*
 * Opens and closes a window, owns its buttons and turns clicks into actions. setActive builds the
 * window on its first opening, switches its scene object, tells the GUI manager and runs the
 * matching hook. Buttons join one owning list through button_Register or backdrop_Create, and a
 * click walks that list in order before it tries the backdrop. A hit runs the button's action for
 * the clicking seat and then passes the button to button_HandleClick, which a subclass can
 * override.
 */
#include "ui/cWindow.h"

#include <algorithm>

#include "entities/cPlayer.h"
#include "input/cGUIButton_Thumbpad.h"
#include "platform/Object.h"
#include "rules/cActionManager.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"

cWindow::cWindow() = default;

// The window is forgotten here as well as in onDestroy, so the manager drops its pointer even if
// the window is deleted without that callback.
cWindow::~cWindow() {
    cGUIManager::window_Forget(this);
}

void cWindow::onDestroy() {
    cGUIManager::window_Forget(this);
}

void cWindow::fullyInit() {
    // setActive calls fullyInit on opening for as long as this flag is false, so an override that
    // leaves it false is run again at the next opening.
    mHasFullyInit = true;
}

void cWindow::setActive(bool valIn, bool /*notifyJoypad*/) {
    if (valIn && !mHasFullyInit) fullyInit();
    if (valIn == mIsActive) return;
    // The flag changes before the object, the manager and the hook are told, so they see the new
    // state, and a nested call asking for the same state returns at the check above.
    mIsActive = valIn;
    if (object()) object()->setActive(valIn);
    cGUIManager::window_SetActive(this, valIn);
    if (valIn)
        onActivated();
    else
        onDeactivated();
}

bool cWindow::button_HandleClick(cGUIButton*, cClickInfo*) {
    return false;
}

cGUIButton* cWindow::button_Register(std::unique_ptr<cGUIButton> buttonIn) {
    if (!buttonIn) return nullptr;
    buttonIn->mParentWindow = this;
    mButtons.push_back(std::move(buttonIn));
    // The parameter is empty after the move, so the pointer is read from the list. It stays valid
    // when the list grows, because only the owning pointers move, not the buttons.
    return mButtons.back().get();
}

cGUIButton* cWindow::backdrop_Create(pf::Object* transformIn, std::shared_ptr<cAction> actionIn) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton>(this, transformIn);
    b->mActionOnPress = std::move(actionIn);
    b->mAudioType = cGUIButton::AUDIOTYPE_NONE;
    // The raw pointer is taken before the move below empties b; the list keeps the backdrop alive.
    mBackdrop = b.get();
    // The backdrop is owned with the buttons but hit-tested last.
    mButtons.push_back(std::move(b));
    return mBackdrop;
}

cGUIButton* cWindow::button_CreateFromUIImageTransform(pf::Object* transformIn, std::shared_ptr<cAction> actionIn,
                                                       int labelKindIn, int audioTypeIn) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton>(this, transformIn);
    b->mActionOnPress = std::move(actionIn);
    b->mLabelKind = labelKindIn;
    b->mAudioType = audioTypeIn;
    return button_Register(std::move(b));
}

cGUIButton* cWindow::button_CreateFromUIImageTransform_AsThumbpad(pf::Object* childTransformIn,
                                                                  std::shared_ptr<cAction> actionIn, int audioTypeIn) {
    if (!childTransformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_Thumbpad>(this, childTransformIn);
    b->mActionOnPress = std::move(actionIn);
    b->mAudioType = audioTypeIn;
    return button_Register(std::move(b));
}

void cWindow::runButtonAction(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!bIn || !bIn->mActionOnPress) return;
    // A click from a dead player runs no action unless the window allows it. Without click info
    // this check does not apply.
    if (clickInfoIn && clickInfoIn->mIsPlayerDead && !mAllowButtonActionsWhenPlayerDead) return;
    // The click's player takes precedence, even when it is null; the linked player is used only
    // when there is no click info.
    cPlayer* seat = clickInfoIn ? clickInfoIn->mPlayer : mLinkedPlayer;
    cActionManager::processAction(bIn->mActionOnPress.get(), seat ? seat->mCurrentlyControllingEntity : nullptr, seat,
                                  nullptr, 1.0f, nullptr, nullptr, nullptr);
}

bool cWindow::button_CheckClicks(cClickInfo* clickInfoIn) {
    if (!clickInfoIn || !mIsActive) return false;
    for (auto& b : mButtons) {
        // Where buttons overlap, the one registered first takes the click. The backdrop is skipped
        // here because it usually covers the buttons' area and would claim their clicks.
        if (b.get() == mBackdrop || !b->isOver(clickInfoIn->mPosition, 1.0f)) continue;
        sfx_PlayClick(b.get(), 1.0f);
        runButtonAction(b.get(), clickInfoIn);
        button_HandleClick(b.get(), clickInfoIn);
        // The click counts as used whatever button_HandleClick answers, so the backdrop is not
        // tried after a button hit.
        return true;
    }
    if (mBackdrop && mBackdrop->isOver(clickInfoIn->mPosition, 1.0f)) {
        runButtonAction(mBackdrop, clickInfoIn);
        button_HandleClick(mBackdrop, clickInfoIn);
        return true;
    }
    return false;
}

// Uses the same order as button_CheckClicks, so hover and click pick the same button when the
// surplus is equal. Both references are written only on a hit; on false they keep the caller's
// values.
bool cWindow::button_GetIsOver(pf::Vec2 screenPosIn, cWindow*& windowRef, cGUIButton*& buttonRef, float surplusMultIn) {
    if (!mIsActive) return false;
    for (auto& b : mButtons) {
        if (b.get() != mBackdrop && b->isOver(screenPosIn, surplusMultIn)) {
            windowRef = this;
            buttonRef = b.get();
            return true;
        }
    }
    if (mBackdrop && mBackdrop->isOver(screenPosIn, surplusMultIn)) {
        windowRef = this;
        buttonRef = mBackdrop;
        return true;
    }
    return false;
}

void cWindow::button_ProcessClickFromJoypad(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Runs the action alone: there is no position test, and button_HandleClick is not called.
    runButtonAction(bIn, clickInfoIn);
}

// LATER(ui): button pixel sizes
void cWindow::buttons_RecalcAllPixelSizes() {}

bool cWindow::isInArray(const std::vector<cWindow*>& windowsIn) const {
    return std::find(windowsIn.begin(), windowsIn.end(), this) != windowsIn.end();
}

void cWindow::setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(cWindow* windowIn, bool valIn, cPlayer* pIn) {
    if (!windowIn) return;
    // The new seat is linked before opening, so the opening hooks work for the right player.
    // Closing leaves the link as it was.
    if (valIn) windowIn->mLinkedPlayer = pIn;
    windowIn->setActive(valIn, true);
}

// LATER(ui): window sounds
// Click sounds come with the sound table's interface groups.
void cWindow::sfx_PlayClick(cGUIButton*, float) {}

void cWindow::sfx_PlayGenericBack() {}

// LATER(ui): window placement
// Placing by anchors needs the canvas layout of the window framework.
void cWindow::windowPosition_Set() {}
