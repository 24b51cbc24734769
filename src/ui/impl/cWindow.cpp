/*
 * Base behaviour shared by GUI windows: switching on and off, owning and hit-testing buttons,
 * running their actions, placing the window from screen anchors and sliding it. Activation
 * requests go out through cGUIManager, while setActive_FromGUIManager is where the active state
 * really changes, followed by initialisation, placement and the activation hook. Clicks walk the
 * registered buttons first and fall back to the backdrop, and joypad presses arrive with their
 * button already chosen. Placement turns the anchors stored by fullyInit_Begin into a local
 * position and remembers the resulting world position, which later serves as the target of an
 * on-screen slide. update drives that slide every frame while the window is active.
 */
#include "ui/cWindow.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cGameSettings.h"
#include "core/cPercChanger.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cGUIButton_Thumbpad.h"
#include "input/cInputManager.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "rules/cActionManager.h"
#include "saves/cPlatform.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIManager.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"

cWindow::cWindow() = default;

// Takes the window out of each registry that is told about it here, so none is left with a pointer
// to a dead object. onDestroy also calls window_Forget, so that call can come twice for one
// window.
cWindow::~cWindow() {
    cGUIManager::window_Forget(this);
    cJoypadWrapper::staticContainer_ForgetWindow(this);
    cPlayerWindowCollection::staticContainer_ForgetWindow(this);
}

void cWindow::onDestroy() {
    cGUIManager::window_Forget(this);
}

// Guard for one-time setup: true on the first call, false afterwards. fullyInit runs at every
// activation, so an override should build its buttons only when this returns true. Anchors passed
// on later calls are ignored.
bool cWindow::fullyInit_Begin(float anchorXIn, float anchorYIn) {
    if (mHasFullyInit) return false;
    mHasFullyInit = true;
    mPositionAnchorX = anchorXIn;
    mPositionAnchorY = anchorYIn;
    return true;
}

// The position is refreshed only on activation and only once the anchors exist, which
// mHasFullyInit tells. This catches a screen height that changed while the window was closed.
void cWindow::setActive(bool valIn, bool notifyJoypad) {
    cGUIManager::window_SetActive(this, valIn, true, notifyJoypad);
    if (valIn && cGUIManager::SCREENRESCHANGE_RECALC_WINDOW_POSITIONS && mHasFullyInit)
        windowPosition_Set_AutoFromScreenResolutionChange();
}

// The new type is stored before activation, so whatever reads it during activation sees the
// override. It stays in place afterwards.
void cWindow::setActive_OverrideWindowType(bool valIn, bool notifyJoypad, int windowTypeIn) {
    mWindowType = windowTypeIn;
    setActive(valIn, notifyJoypad);
}

// A shared window can change player while staying open, so the early exit needs both the state and
// the player to match. The link is set first because the joypad notification goes to
// mLinkedPlayer.
void cWindow::setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(bool valIn, cPlayer* playerOverrideIn) {
    if (valIn == mIsActive && playerOverrideIn == mLinkedPlayer) return;
    mLinkedPlayer = playerOverrideIn;
    cGUIManager::window_SetActive(this, valIn, true, true);
}

void cWindow::toggleActive() {
    setActive(!mIsActive, true);
}

void cWindow::setActive_FromGUIManager(bool valIn, bool notifyJoypad) {
    // The first call always passes, even if it asks for the state the flag already holds. Without
    // that, a first request to hide would return here and leave the scene object showing.
    if (valIn == mIsActive && mIsActive_HASBEENSETYET) return;
    mIsActive_HASBEENSETYET = true;
    mIsActive = valIn;
    // Any slide left from the last time the window was open is dropped here, before the hooks run,
    // so a slide started inside onActivated survives.
    mAutoMove_Active = false;
    mAutoMove_ClickEnabled = true;
    if (valIn) {
        fullyInit();
        if (object()) object()->setActive(true);
        // Placement comes after fullyInit, which supplies the anchors, and before onActivated, so
        // the hook can rely on a fresh on-screen position.
        if (mResetPositionEverytimeSetActive) windowPosition_Set();
        onActivated();
        if (notifyJoypad && mLinkedPlayer)
            if (cJoypadWrapper* j = cJoypadWrapper::ofPlayer(mLinkedPlayer)) j->guiNav_NotifyNewWindowActivated(this);
        return;
    }
    if (object()) object()->setActive(false);
    onDeactivated();
}

bool cWindow::isInArray(const std::vector<cWindow*>& windowsIn) const {
    return std::find(windowsIn.begin(), windowsIn.end(), this) != windowsIn.end();
}

// A null list counts as not containing the window.
bool cWindow::isInArray(const std::vector<cWindow*>* windowsIn) const {
    return windowsIn && isInArray(*windowsIn);
}

// The default accepts no click. A registered button's action still runs, but the click is not
// consumed until a subclass returns true.
bool cWindow::button_HandleClick(cGUIButton*, cClickInfo*) {
    return false;
}

// The window owns the backdrop and the caller gets a plain pointer. A second call replaces and
// destroys the earlier backdrop, so do not hold on to the old pointer.
cGUIButton* cWindow::backdrop_Create(pf::Object* transformIn, std::shared_ptr<cAction> action_OnPressedIn) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton>(this, transformIn, AUDIOTYPE_NORMALCLICK);
    b->mAction_OnPressed = std::move(action_OnPressedIn);
    mButton_Backdrop = b.get();
    // Owned beside the registered buttons but never in their list order.
    mBackdropOwned = std::move(b);
    return mButton_Backdrop;
}

cGUIButton* cWindow::registerButton(std::unique_ptr<cGUIButton> b, std::shared_ptr<cAction> actionIn) {
    b->mAction_OnPressed = std::move(actionIn);
    return button_Register(std::move(b));
}

// Takes ownership and returns a plain pointer that stays valid when the list grows, since only the
// unique_ptr elements move. The stored index equals the list position, so code that removes or
// reorders entries must renumber them.
cGUIButton* cWindow::button_Register(std::unique_ptr<cGUIButton> buttonIn) {
    if (!buttonIn) return nullptr;
    buttonIn->mParentWindow = this;
    // Room is reserved in blocks: 20 at first, then 50 more each time the list is full, so about
    // 20, 70, 120.
    if (mContainer_Buttons.size() == mContainer_Buttons.capacity())
        mContainer_Buttons.reserve(mContainer_Buttons.empty() ? 20 : mContainer_Buttons.capacity() + 50);
    buttonIn->mIndexInContainer = static_cast<int>(mContainer_Buttons.size());
    mContainer_Buttons.push_back(std::move(buttonIn));
    return mContainer_Buttons.back().get();
}

cGUIButton* cWindow::button_CreateFromUIImageTransform(pf::Object* transformIn,
                                                       std::shared_ptr<cAction> action_OnPressedIn, int autoCreateText,
                                                       int audioType) {
    if (!transformIn) return nullptr;
    cGUIButton* b = registerButton(std::make_unique<cGUIButton>(this, transformIn, audioType), action_OnPressedIn);
    // A negative autoCreateText means no label; zero and above is handed to createTextLabel.
    if (autoCreateText >= 0) b->createTextLabel(autoCreateText);
    return b;
}

cGUIButton* cWindow::button_CreateFromUIImageTransform_AsThumbpad(pf::Object* transformIn,
                                                                  std::shared_ptr<cAction> action_OnPressedIn,
                                                                  int audioType) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_Thumbpad>(this, transformIn);
    b->mSFX_AudioType = audioType;
    return registerButton(std::move(b), action_OnPressedIn);
}

void cWindow::buttons_RecalcAllPixelSizes() {
    if (mButton_Backdrop) mButton_Backdrop->recalcPixelSize();
    for (auto& b : mContainer_Buttons)
        if (b->mGameObject) b->recalcPixelSize();
}

// Does nothing for a null button or one without an action. With no linked player, both the entity
// and the player reach the action as null.
void cWindow::runButtonAction(cGUIButton* bIn) {
    if (!bIn || !bIn->mAction_OnPressed) return;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cActionManager::processAction(bIn->mAction_OnPressed.get(), e, mLinkedPlayer, nullptr, 1.0f, nullptr, nullptr,
                                  nullptr);
}

namespace {
// The window's own frame, measured once per walk over its buttons: most buttons are its direct
// children, and their positions then need no walk up the hierarchy each.
struct HitContext {
    const pf::Object* windowObject = nullptr;
    bool measured = false;
    pf::RectTransform::Frame frame;

    // If the window has no RectTransform or is not showing, measured stays false and each button
    // falls back to its own full isInBounds test.
    explicit HitContext(const cWindow* w) {
        const pf::Object* o = w->object();
        pf::RectTransform* rt = o ? o->getComponent<pf::RectTransform>() : nullptr;
        if (!rt || o->isDestroyed() || !o->activeInHierarchy()) return;
        windowObject = o;
        frame = rt->frame();
        measured = true;
    }
    // Buttons one level further down (a window's grid of slots under one holder) share their
    // holder's frame: measured once, for the last holder seen.
    const pf::Object* holder = nullptr;
    bool holderUsable = false;
    bool holderHidden = false;
    pf::RectTransform::Frame holderFrame;

    bool contains(cGUIButton* b, pf::Vec2 at, float surplus) {
        const pf::Object* parent = b->mGameObject ? b->mGameObject->parent() : nullptr;
        if (measured && parent == windowObject) return b->isInBounds_InParentFrame(at, surplus, frame);
        if (measured && parent && parent->parent() == windowObject) {
            // Re-measures only when the holder changes. Ten slots under one holder followed by
            // five under another cost two measurements instead of fifteen.
            if (parent != holder) {
                holder = parent;
                const auto* rt = parent->getComponent<pf::RectTransform>();
                // activeSelf is enough here: the constructor already found the window active in
                // the hierarchy, and the holder is its direct child.
                holderHidden = parent->isDestroyed() || !parent->activeSelf();
                holderUsable = rt && !holderHidden;
                if (holderUsable) holderFrame = rt->frameInParent(frame);
            }
            // A hidden holder hides its buttons.
            if (holderHidden) return false;
            if (holderUsable) return b->isInBounds_InParentFrame(at, surplus, holderFrame);
        }
        return b->isInBounds(at, surplus);
    }
};
} // namespace

bool cWindow::button_CheckClicks(cClickInfo* clickInfoIn) {
    if (!clickInfoIn) return false;
    // While the player is dead, the click passes on untouched unless this window opted in.
    if (clickInfoIn->mIsPlayerDead && !mCanBeClickedWhenPlayerIsDead) return false;
    // A routed click always carries its seat, so a window without one takes none.
    if (clickInfoIn->mSourcePlayer && clickInfoIn->mSourcePlayer != mLinkedPlayer) return false;
    const pf::Vec2 at = clickInfoIn->mScreenPixelPosition;
    const auto pushToTop = [this] {
        if (mPushWindowToTopIfClicked && mWindowType != WINDOWTYPE_PASSIVE) cGUIManager::window_PushToTop(this, -1);
    };
    // Buttons ignore clicks while a slide is far from its target; windowPosition_AutoMoveUpdate
    // switches them back on near the end.
    if (mAutoMove_ClickEnabled) {
        HitContext hits(this);
        // By index: an action may register buttons while the walk runs.
        for (size_t i = 0; i < mContainer_Buttons.size(); i++) {
            cGUIButton* b = mContainer_Buttons[i].get();
            if (!hits.contains(b, at, CLICK_SURPLUSMULT)) continue;
            runButtonAction(b);
            // The action has already run by now. If the handler declines, the walk goes on, so an
            // overlapping later button or the backdrop can still take the same click.
            if (!button_HandleClick(b, clickInfoIn)) continue;
            pushToTop();
            sfx_PlayClick(b, 1.0f);
            if (cUtil::isMobile() && clickInfoIn->mTouch && clickInfoIn->mSourcePlayer &&
                clickInfoIn->mSourcePlayer->mPlayerWindow &&
                clickInfoIn->mSourcePlayer->mPlayerWindow->mWindow_SmartBoxMain)
                clickInfoIn->mSourcePlayer->mPlayerWindow->mWindow_SmartBoxMain->updateHovering_SetFromTouch(
                    b, clickInfoIn->mTouch);
            return true;
        }
    }
    // The backdrop takes clicks during a slide too.
    if (mButton_Backdrop && mButton_Backdrop->isInBounds(at, CLICK_SURPLUSMULT)) {
        // Reached only when no button consumed the click. The backdrop needs no handler's consent:
        // a hit always consumes the click, which keeps it from falling through to what lies
        // behind.
        pushToTop();
        runButtonAction(mButton_Backdrop);
        onBackdropClicked(clickInfoIn);
        return true;
    }
    return false;
}

// No bounds test is needed, as navigation has already picked the button. True means the handler
// accepted the press.
bool cWindow::button_ProcessClickFromJoypad(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (clickInfoIn && clickInfoIn->mIsPlayerDead && !mCanBeClickedWhenPlayerIsDead) return false;
    runButtonAction(bIn);
    if (!mAutoMove_ClickEnabled) return false;
    if (!button_HandleClick(bIn, clickInfoIn)) return false;
    sfx_PlayClick(bIn, 1.0f);
    return true;
}

// Over the bare backdrop this returns true with buttonRef null, so callers must check the button
// separately. On false, neither reference is written.
bool cWindow::button_GetIsOver(pf::Vec2 screenPositionIn, cWindow*& windowRef, cGUIButton*& buttonRef,
                               float surplusMult) {
    HitContext hits(this);
    for (auto& b : mContainer_Buttons) {
        if (hits.contains(b.get(), screenPositionIn, surplusMult)) {
            windowRef = this;
            buttonRef = b.get();
            return true;
        }
    }
    if (mButton_Backdrop && mButton_Backdrop->isInBounds(screenPositionIn, surplusMult)) {
        windowRef = this;
        buttonRef = nullptr;
        return true;
    }
    return false;
}

// Types not listed in the switch stay silent. The random factor varies the volume slightly between
// clicks: a volMult of 1.0 plays between 0.9 and 1.0.
void cWindow::sfx_PlayClick(cGUIButton* bIn, float volMult) {
    if (!bIn) return;
    cAudioClipGroup* g = nullptr;
    switch (bIn->mSFX_AudioType) {
    case AUDIOTYPE_NORMALCLICK:
        g = cAudioSFXBH::sGUI_ButtonClick;
        break;
    case AUDIOTYPE_PAGETURN:
        g = cAudioSFXBH::sGUI_PageTurn;
        break;
    case AUDIOTYPE_CONFIRM:
        g = cAudioSFXBH::sGUI_ButtonConfirm;
        break;
    case AUDIOTYPE_BACK:
        g = cAudioSFXBH::sGUI_ButtonBack;
        break;
    case AUDIOTYPE_SAVEGAME:
        g = cAudioSFXBH::sGUI_SaveGame;
        break;
    default:
        return;
    }
    if (g) cAudioSFX::play(g, volMult * cUtil::randomFloat(0.9f, 1.0f));
}

void cWindow::sfx_PlayGenericBack() {
    cAudioSFX::play(cAudioSFXBH::sGUI_ButtonBack, 1.0f);
}

void cWindow::sfx_PlayGenericError() {
    cAudioSFX::play(cAudioSFXBH::sGUI_ButtonClickedDisabledButton, 1.0f);
}

// Uses the RectTransform cached by windowPosition_Set, looks it up if there is none yet, and then
// falls back to the plain object position. setWorldPosition follows the same order, so reads and
// writes address the same transform.
pf::Vec2 cWindow::getWorldPosition() const {
    if (mRectTransform) return mRectTransform->worldPosition();
    if (auto* rt = object() ? object()->getComponent<pf::RectTransform>() : nullptr) return rt->worldPosition();
    return object() ? object()->position() : pf::Vec2{};
}

void cWindow::setWorldPosition(pf::Vec2 p) {
    pf::RectTransform* rt =
        mRectTransform ? mRectTransform : (object() ? object()->getComponent<pf::RectTransform>() : nullptr);
    if (rt)
        rt->setWorldPosition(p);
    else if (object())
        object()->setPosition(p);
}

void cWindow::windowPosition_Set() {
    mWindowPositionSet_FromScreenResolutionChange_LastSyncedH = cUtil::screen_GetH();
    mRectTransform = object() ? object()->getComponent<pf::RectTransform>() : nullptr;

    // Cancels the user's GUI scale in the offset: a target scale of 1.25 gives u = 0.8. A direct
    // parent carrying cGUI_UserScale_Ignore keeps u at 1.
    float u = 1.0f;
    const pf::Object* parent = object() ? object()->parent() : nullptr;
    if (cGUI_UserScale::mInstance && !(parent && parent->getComponent<cGUI_UserScale_Ignore>()))
        u = 1.0f / cGUI_UserScale::mTargetScale;

    const float safeRatio = cPlatform::display_GetSafeAreaRatio_Forced_MayNotBeFullyInit();
    const bool useSafe = mEnsureWithinSafeZone &&
                         (safeRatio != 1.0f || (cGameSettings::GUI_SCALEWINDOWSTOSAFEAREA_MOBILE && cUtil::isMobile()));
    const float hw =
        static_cast<float>(useSafe ? cUtil::screen_GetHalfW_SafeArea(safeRatio) : cUtil::screen_GetHalfW());
    const float hh =
        static_cast<float>(useSafe ? cUtil::screen_GetHalfH_SafeArea(safeRatio) : cUtil::screen_GetHalfH());

    // Anchors run from 0 to 1 across the screen, and the result is an offset from its centre. With
    // u = 1 and hw = 960, anchor X 0.75 gives 0.25 * 2 * 960 = 480. Y is flipped: anchor 0 gives
    // +hh and anchor 1 gives -hh.
    float x = (mPositionAnchorX - 0.5f) * 2.0f * u * hw;
    const float y = (1.0f - 2.0f * mPositionAnchorY) * u * hh;
    if (cPlayerWindowCollection* s = mUsePlayerWindowCollectionScaling) {
        if (cPlayer::m2PlayerModeActive) {
            // A slide still running would pull the window away from the split-screen position
            // computed below, so it is ended first.
            mAutoMove_Active = false;
            mAutoMove_ClickEnabled = true;
        }
        const float m = s->mMSplitScreenScaling_CalculatedScreenWToUseMult;
        const float o = s->mMSplitScreenScaling_OffsetMultForPlayer;
        const float t = s->mSplitScreenScaling_ScalePercChanger.mTarget;
        // The first term shifts the window into the player's part of the screen and the second
        // places the anchor within the reduced width. With u = 1, hw = 960, m = 0.5, o = 1, t = 1
        // and anchor 0.75, x = -480 + 240 = -240.
        x = -u * m * hw * o * t + (mPositionAnchorX - 0.5f) * 2.0f * u * m * hw;
    }
    const float toGUI = cGameSettings::GUI_SCREENSIZESCALE / cGameSettings::GUI_SUBSCALE;
    // Detail panels place themselves.
    if (mRectTransform && !dynamic_cast<cWindow_SmartBoxModular*>(this))
        mRectTransform->setLocalPosition({x * toGUI, y * toGUI});
    if (mUsePlayerWindowCollectionScaling) buttons_RecalcAllPixelSizes();
    // Scales from the stored original instead of the current scale, so repeated calls do not
    // compound.
    if (!mEnsureWithinSafeZone && object())
        object()->setLocalScale(mOriginalLocalScale *
                                (cGameSettings::GUI_SUBSCALE_ORIGINAL / cGameSettings::GUI_SUBSCALE));
    // Must be read after the move above, since windowPosition_SetAutoMove_FromOffscreenToOnScreen
    // uses it as its target.
    mOnScreenPosition_FromWindowPositionSet = getWorldPosition();
    mLastSyncedUserTargetScale = cGUI_UserScale::mTargetScale;
}

void cWindow::windowPosition_Set_AutoFromScreenResolutionChange() {
    if (cUtil::screen_GetH() != mWindowPositionSet_FromScreenResolutionChange_LastSyncedH) windowPosition_Set();
}

// Jumps past the nearer side edge, then slides back to the position recorded by
// windowPosition_Set, which must have run before. With a 1920 screen and a 300 wide backdrop, a
// window at x = 400 starts at -600 and one at 1500 starts at 2520. Without a backdrop there is no
// width to use, and nothing happens.
void cWindow::windowPosition_SetAutoMove_FromOffscreenToOnScreen() {
    if (!mButton_Backdrop || !mButton_Backdrop->mRectTransform) return;
    const float w = mButton_Backdrop->mRectTransform->size().x;
    const pf::Vec2 p = getWorldPosition();
    const float screenW = static_cast<float>(cUtil::screen_GetW());
    setWorldPosition({p.x < screenW * 0.5f ? -2.0f * w : screenW + 2.0f * w, p.y});
    mAutoMove_Active = true;
    mAutoMove_ClickEnabled = false;
    mAutoMove_TargetPosition = mOnScreenPosition_FromWindowPositionSet;
}

// Buttons stop taking clicks until the window nears the target or
// windowPosition_ForceDisableAutomove is called.
void cWindow::windowPosition_SetAutoMove(pf::Vec2 targetPositionIn) {
    mAutoMove_TargetPosition = targetPositionIn;
    mAutoMove_Active = true;
    mAutoMove_ClickEnabled = false;
}

void cWindow::windowPosition_ForceDisableAutomove() {
    mAutoMove_Active = false;
    mAutoMove_ClickEnabled = true;
}

// Makes one step per call, so the caller repeats it each frame. It shares its speed members with
// windowPosition_AutoMoveUpdate and leaves the slide flags alone.
void cWindow::windowPosition_MoveTo(pf::Vec2 rectTransformPositionIn) {
    const pf::Vec2 p = getWorldPosition();
    const float dt = pf::Time::deltaTime();
    const float x = cPercChanger::smoothDamp(p.x, rectTransformPositionIn.x, mPositionMoveSpeedX, 0.2f, dt);
    const float y = cPercChanger::smoothDamp(p.y, rectTransformPositionIn.y, mPositionMoveSpeedY, 0.34f, dt);
    setWorldPosition({x, y});
}

void cWindow::windowPosition_AutoMoveUpdate() {
    const pf::Vec2 p = getWorldPosition();
    const float dt = pf::Time::deltaTime();
    const pf::Vec2 t = mAutoMove_TargetPosition;
    const pf::Vec2 next{cPercChanger::smoothDamp(p.x, t.x, mPositionMoveSpeedX, 0.1f, dt),
                        cPercChanger::smoothDamp(p.y, t.y, mPositionMoveSpeedY, 0.14f, dt)};
    // Measured from the position about to be applied. At 20 units left, buttons work again while
    // the window still glides; at 1.5 it snaps exactly onto the target and the slide ends, instead
    // of creeping closer for many more frames.
    const float d = (next - t).length();
    if (d < 25.0f) mAutoMove_ClickEnabled = true;
    if (d < 2.0f) {
        setWorldPosition(t);
        mAutoMove_Active = false;
        return;
    }
    setWorldPosition(next);
}

void cWindow::update() {
    if (!mIsActive) return;
    if (mAutoMove_Active) windowPosition_AutoMoveUpdate();
    // windowPosition_Set stores the new scale, so this fires once per change instead of every
    // frame.
    if (cGUI_UserScale::mTargetScale != mLastSyncedUserTargetScale) windowPosition_Set();
    // Repeated each frame to keep the window in front, but held back while a critical window is
    // open so as not to cover it.
    if (mAutoPushToTop && !cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen)
        cGUIManager::window_PushToTop(this, -1);
}

// Creates the extension on the first call and returns the same one afterwards, so a different
// navigationType on a later call has no effect. The window keeps ownership.
cJoypadExtension_Window* cWindow::joypad_CreateExtension(int navigationType) {
    if (!mExtension_JoypadOwned) {
        mExtension_JoypadOwned = std::make_unique<cJoypadExtension_Window>(this, navigationType);
        mExtension_Joypad = mExtension_JoypadOwned.get();
    }
    return mExtension_Joypad;
}
